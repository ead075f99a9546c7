#pragma once

#include "embroidery/embreader.h"

namespace Embroidery {

// Singer XXX: byte-pair stitch records from 0x100 up to an offset given in the
// header, followed by a table of RGB thread colours. The table lies six bytes
// after the 0x7F 0x7F record that closes the stitch data; the header's offset
// locates it only in files without that record, because several writers
// leave it 0 or let it point anywhere.
class XxxReader : public EmbReader
{
public:
    XxxReader();
    ~XxxReader() override;

protected:
    void parse() override;

private:
    enum class Record { Decoded, EndCode, Closing };
    // Decodes one record; says whether it ended the stitch data, and how.
    Record readXxxRecord();
    // Decodes the records up to `end` that the file holds whole, as
    // readXxxRecord would; notes where a closing record was found.
    Record readWholeRecords(qint64 end, qint64 &closingRecord);
    // The offset of the first 0x7F 0x7F record from the offset on, stepping
    // record by record; -1 when there is none.
    qint64 findClosingRecord(qint64 from);
    void readXxxColors(qint64 tableOffset, int count);
};

} // namespace Embroidery
