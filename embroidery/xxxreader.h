#pragma once

#include "embroidery/embreader.h"

namespace Embroidery {

// Singer XXX: byte-pair stitch records from 0x100 up to an offset given in the
// header, followed by a table of RGB thread colours.
class XxxReader : public EmbReader
{
public:
    XxxReader();
    ~XxxReader() override;

protected:
    void parse() override;

private:
    // Decodes one record; false at the end-of-data record.
    bool readXxxRecord();
    void readXxxColors(qint64 tableOffset, int count);
};

} // namespace Embroidery
