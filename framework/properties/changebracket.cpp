/*
 * Ties one beginUpdate to one endUpdate through the lifetime of an object.
 */
#include "framework/properties/changebracket.h"

#include "framework/core/error.h"
#include "framework/core/glogstream.h"

ChangeBracket::ChangeBracket()
    : m_manager(ChangeManager::instance())
    , m_exceptionsAtStart(std::uncaught_exceptions())
{
    m_manager->beginUpdate();
}

ChangeBracket::~ChangeBracket() noexcept(false)
{
    // Comparing with the count at construction, not with zero, lets a bracket built during
    // unwinding still close the normal way.
    if (std::uncaught_exceptions() == m_exceptionsAtStart) {
        m_manager->endUpdate();
        return;
    }
    // An exception leaving this destructor during unwinding would terminate the program.
    try {
        m_manager->endUpdate();
    } catch (const Error &error) {
        gCritical("ChangeBracket") << "observer failed while an earlier error unwound:" << error.text();
    } catch (const std::exception &error) {
        gCritical("ChangeBracket") << "observer failed while an earlier error unwound:" << error.what();
    } catch (...) {
        gCritical("ChangeBracket") << "observer failed with an unknown exception while an earlier error unwound";
    }
}
