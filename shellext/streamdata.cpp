/*
 * Takes the design out of the stream a file manager hands over and stores it in a StreamData
 * record. The cheap checks come first (record state, switch, name, stated size), then the bytes
 * are read in pieces until the stream ends. Everything is gathered in locals and moved into the
 * record last, so a failed call leaves the record as it was and it can be tried again.
 */
#include "shellext/streamdata.h"

#include "interop/designsuffixes.h"
#include "shellext/debuglog.h"
#include "shellext/shellextsettings.h"

namespace ShellExt {

namespace {
constexpr Com::ULONG readPieceBytes = 65536;
}

void StreamData::clear()
{
    name.clear();
    // Swapping with an empty vector releases the memory; clear() alone would keep the capacity of
    // a large design.
    std::vector<std::uint8_t>().swap(bytes);
    initialized = false;
}

Com::HRESULT readDesignStream(StreamData &record, Com::IStream *stream)
{
    if (record.initialized)
        return Com::E_ALREADY_INITIALIZED;
    if (!stream)
        return Com::E_INVALIDARG;
    if (readShellExtSettings().disabled) {
        debugLog("refused: %s", "switched off (shellext\\disabled)");
        return Com::E_FAIL;
    }

    Com::STATSTG statistics;
    if (!Com::succeeded(stream->Stat(&statistics, Com::STATFLAG_DEFAULT))) {
        debugLog("refused: stream has no Stat");
        return Com::E_FAIL;
    }
    std::u16string name;
    if (statistics.pwcsName) {
        name = statistics.pwcsName;
        // Stat allocates the name for its caller, so it is freed here once copied.
        Com::taskMemFree(statistics.pwcsName);
    }
    name = std::u16string(Interop::bareFileName(name));
    if (name.empty() || !Interop::isDesignFileName(name)) {
        debugLog("refused: unsupported or missing stream name");
        return Com::E_FAIL;
    }
    if (statistics.cbSize < 1 || statistics.cbSize > maxDesignBytes) {
        debugLog("refused: file size %llu", static_cast<unsigned long long>(statistics.cbSize));
        return Com::E_FAIL;
    }

    std::vector<std::uint8_t> bytes;
    // The size check above bounds this allocation, whatever the stream states.
    bytes.reserve(statistics.cbSize);
    std::vector<std::uint8_t> piece(readPieceBytes);
    for (;;) {
        Com::ULONG delivered = 0;
        const Com::HRESULT result = stream->Read(piece.data(), readPieceBytes, &delivered);
        if (!Com::succeeded(result)) {
            debugLog("refused: stream read failed 0x%08lx", static_cast<unsigned long>(std::uint32_t(result)));
            return result;
        }
        // A stream that claims more than it was asked for is not believed.
        delivered = std::min(delivered, readPieceBytes);
        // bytes never grows past the limit, so the subtraction cannot wrap, as a sum might.
        if (delivered > maxDesignBytes - bytes.size()) {
            debugLog("refused: file larger than its stated size");
            return Com::E_FAIL;
        }
        bytes.insert(bytes.end(), piece.begin(), piece.begin() + delivered);
        // S_FALSE counts as success and may come with a last short piece, so the test follows the
        // insert. A short piece with S_OK does not end the loop.
        if (result == Com::S_FALSE || delivered == 0)
            break;
    }
    record.name = std::move(name);
    record.bytes = std::move(bytes);
    record.initialized = true;
    return Com::S_OK;
}

} // namespace ShellExt
