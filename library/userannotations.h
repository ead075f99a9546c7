#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>

#include <functional>

class IFile;

// Notes, tags and the favourite flag live only in the library's records: a
// record that goes takes them along, and adding the file again does not bring
// them back. The same design may have several records, though (a collector
// keeps copies, and a design found elsewhere while its folder is out of reach
// gets a record of its own with the same ones), and then nothing is lost
// while another record keeps them.

bool carriesUserAnnotations(const IFile &file);
// How many of the records whose paths `goes` accepts carry notes, tags or the
// favourite flag that no staying record of the same design (same digest)
// carries as well. A record without a digest is never taken for another's
// design.
int designsLosingAnnotations(const QList<QSharedPointer<IFile>> &files,
                             const std::function<bool(const QString &)> &goes);
