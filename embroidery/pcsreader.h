#pragma once

#include "embroidery/embreader.h"

#include <QList>

namespace Embroidery {

// One stitch record of a PCS file, in file units of 1/6 mm.
struct PcsStitch
{
    qint32 x = 0;
    qint32 y = 0;
    quint32 flags = 0;
};

// Pfaff PCS: an RGB colour table and absolute stitch coordinates in 1/6 mm.
// A table of only the basic default colours (or none) counts as no colours.
class PcsReader : public EmbReader
{
public:
    PcsReader();
    ~PcsReader() override;

protected:
    void parse() override;

private:
    void readPcsColors();
    QList<PcsStitch> readPcsRecords();
    void addPcsPoints(const QList<PcsStitch> &records);
};

} // namespace Embroidery
