// Checks that the loader can protect every built binary's relocation
// read-only part. After relocation, glibc makes the pages of the GNU_RELRO
// segment read-only; a page of it that no LOAD segment maps cannot be, and
// the binary then fails to start ("cannot apply additional memory
// protection after relocation"). Some linkers lay a small thread-local
// section out so that this happens or not depending on the sizes of the
// other sections, and so on the path the tree was built in.
//
// Usage: relrocheck <folder>... ; every ELF executable and shared library
// below the folders is checked. Exit code 1 names the binaries that fail.
#include <elf.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t PageSize = 4096;

std::uint64_t pageDown(std::uint64_t address)
{
    return address & ~(PageSize - 1);
}

std::uint64_t pageUp(std::uint64_t address)
{
    return pageDown(address + PageSize - 1);
}

// The program headers of a 64-bit ELF executable or shared library; empty
// for anything else (objects, archives, scripts, images).
std::vector<Elf64_Phdr> programHeaders(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    Elf64_Ehdr header{};
    if (!file.read(reinterpret_cast<char *>(&header), sizeof header)
        || std::string(reinterpret_cast<const char *>(header.e_ident), 4) != ELFMAG
        || header.e_ident[EI_CLASS] != ELFCLASS64 || (header.e_type != ET_EXEC && header.e_type != ET_DYN)
        || header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum > 256)
        return {};
    std::vector<Elf64_Phdr> headers(header.e_phnum);
    file.seekg(std::streamoff(header.e_phoff));
    if (!file.read(reinterpret_cast<char *>(headers.data()), std::streamsize(headers.size() * sizeof(Elf64_Phdr))))
        return {};
    return headers;
}

// The page range glibc protects, [first, end), and whether LOAD segments
// map all of it. As the loader does, the end is rounded down.
bool relroIsMapped(const std::vector<Elf64_Phdr> &headers, std::string &why)
{
    for (const Elf64_Phdr &relro : headers) {
        if (relro.p_type != PT_GNU_RELRO)
            continue;
        const std::uint64_t first = pageDown(relro.p_vaddr);
        const std::uint64_t end = pageDown(relro.p_vaddr + relro.p_memsz);
        for (std::uint64_t page = first; page < end; page += PageSize) {
            bool mapped = false;
            for (const Elf64_Phdr &load : headers) {
                if (load.p_type == PT_LOAD && page >= pageDown(load.p_vaddr) && page < pageUp(load.p_vaddr + load.p_memsz))
                    mapped = true;
            }
            if (!mapped) {
                char text[128];
                std::snprintf(text, sizeof text, "RELRO page 0x%llx (segment at 0x%llx) is in no LOAD segment",
                              static_cast<unsigned long long>(page), static_cast<unsigned long long>(relro.p_vaddr));
                why = text;
                return false;
            }
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    int checked = 0;
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(argv[i], error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (!it->is_regular_file(error) || it->is_symlink(error))
                continue;
            const std::vector<Elf64_Phdr> headers = programHeaders(it->path());
            if (headers.empty())
                continue;
            ++checked;
            std::string why;
            if (!relroIsMapped(headers, why)) {
                std::printf("%s: %s\n", it->path().c_str(), why.c_str());
                ++failed;
            }
        }
    }
    std::printf("%d binaries checked, %d cannot be loaded\n", checked, failed);
    return failed == 0 && checked > 0 ? 0 : 1;
}
