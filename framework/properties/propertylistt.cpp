/*
 * Gives the list of preset collections its own way of inserting and tagging items. Both append and
 * addUnique test the item's class first, then clear empty collections of the same preset type out
 * of the way, and only then pass the item to the PropertyList base. The class test has to lead,
 * because append casts the item without a check to read its preset type.
 */
#include "framework/properties/propertylistt.h"

#include "framework/core/erroralreadyexists.h"
#include "framework/properties/propertypresetcollection.h"

namespace {

// Takes empty collections of the new one's preset type out of the list (no
// undo); raises ErrorAlreadyExists for any other collection of that type,
// the new one itself included.
void makeRoomFor(PropertyListT<PropertyPresetCollection> *list, PropertyPresetCollection *collection)
{
    const QString presetType = collection->presetType();
    // The index advances only past collections of another type, since taking an item out moves the
    // next one into its place. With an empty A, then B, and a new A coming in, A goes from index 0
    // and B is looked at there next.
    for (int i = 0; i < list->count();) {
        PropertyPresetCollection *present = list->at(i);
        if (present->presetType() != presetType) {
            ++i;
            continue;
        }
        if (present->isEmpty() && present != collection) {
            list->takeAt(i);
            continue;
        }
        throw ErrorAlreadyExists(QObject::tr("preset collection of type '%1' already exists").arg(presetType));
    }
}

} // namespace

template<>
void PropertyListT<PropertyPresetCollection>::append(Property *item)
{
    requireItemType(item);
    makeRoomFor(this, static_cast<PropertyPresetCollection *>(item));
    PropertyList::append(item);
}

template<>
QString PropertyListT<PropertyPresetCollection>::itemTagFor(Property *item) const
{
    if (const auto *collection = dynamic_cast<PropertyPresetCollection *>(item))
        return collection->presetType() + QLatin1String("_list");
    return PropertyList::itemTagFor(item);
}

template<>
void PropertyListT<PropertyPresetCollection>::addUnique(PropertyPresetCollection *collection,
                                                        const QString &undoText)
{
    requireItemType(collection);
    makeRoomFor(this, collection);
    PropertyList::add(collection, undoText);
}

// The header's extern declaration keeps other units from instantiating the class, so they link to
// the members generated here.
template class PropertyListT<PropertyPresetCollection>;
