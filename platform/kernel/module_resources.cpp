// The program's module and its resources, read from the embedded .res image.
#include "platform/kernel/module_resources.h"

#include <vector>

#include "platform/common/little_endian.h"
#include "platform/common/unsupported.h"

namespace platform {
namespace {

// A type or name in the image: an ordinal, or a string, which no lookup finds.
struct ResourceId {
    bool isNumber = false;
    WORD number = 0;
};

struct Resource {
    ResourceId type;
    ResourceId name;
    ResourceEntry entry;
};

struct Module {
    int marker = 0;
    std::vector<Resource> resources;
};

Module& TheModule() {
    static Module module;
    return module;
}

// Reads a type or name field: 0xFFFF and an ordinal, or a zero-terminated UTF-16 name (skipped).
bool ReadId(const unsigned char* p, const unsigned char* end, ResourceId& id, std::size_t& used) {
    if (end - p < 2)
        return false;
    if (ReadLittleWord(p) == 0xFFFF) {
        if (end - p < 4)
            return false;
        id.isNumber = true;
        id.number = ReadLittleWord(p + 2);
        used = 4;
        return true;
    }
    std::size_t i = 0;
    for (;;) {
        if (end - p < std::ptrdiff_t(i + 2))
            return false;
        WORD c = ReadLittleWord(p + i);
        i += 2;
        if (c == 0)
            break;
    }
    used = i;
    return true;
}

} // namespace

bool RegisterProgramResources(const unsigned char* image, std::size_t size) {
    Module& module = TheModule();
    module.resources.clear();
    const unsigned char* end = image + size;
    const unsigned char* p = image;
    while (end - p >= 8) {
        DWORD dataSize = ReadLittleDword(p);
        DWORD headerSize = ReadLittleDword(p + 4);
        if (headerSize < 8 || DWORD(end - p) < headerSize || DWORD(end - p) - headerSize < dataSize)
            break;
        Resource resource;
        std::size_t used = 0;
        const unsigned char* field = p + 8;
        const unsigned char* headerEnd = p + headerSize;
        if (!ReadId(field, headerEnd, resource.type, used))
            break;
        field += used;
        if (!ReadId(field, headerEnd, resource.name, used))
            break;
        field += used;
        std::size_t offset = std::size_t(field - p);
        offset = (offset + 3) & ~std::size_t(3);
        // DataVersion (4), MemoryFlags (2), LanguageId (2), Version (4), Characteristics (4)
        if (offset + 16 > headerSize)
            break;
        resource.entry.language = ReadLittleWord(p + offset + 6);
        resource.entry.data = p + headerSize;
        resource.entry.size = dataSize;
        bool isEmptyLeader = resource.type.isNumber && resource.type.number == 0 && dataSize == 0;
        if (!isEmptyLeader)
            module.resources.push_back(resource);
        std::size_t next = (std::size_t(headerSize) + dataSize + 3) & ~std::size_t(3);
        if (std::size_t(end - p) < next)
            break;
        p += next;
    }
    return true;
}

const ResourceEntry* FindProgramResource(LPCSTR type, LPCSTR name) {
    if (!IS_INTRESOURCE(type) || !IS_INTRESOURCE(name))
        return nullptr;
    auto number = [](LPCSTR id) { return WORD(reinterpret_cast<ULONG_PTR>(id)); };
    for (const Resource& resource : TheModule().resources)
        if (resource.type.isNumber && resource.type.number == number(type) &&
            resource.name.isNumber && resource.name.number == number(name))
            return &resource.entry;
    return nullptr;
}

HINSTANCE ProgramInstance() {
    return reinterpret_cast<HINSTANCE>(&TheModule().marker);
}

} // namespace platform

HMODULE WINAPI GetModuleHandleA(LPCSTR lpModuleName) {
    if (lpModuleName == nullptr)
        return platform::ProgramInstance();
    SetLastError(126); // ERROR_MOD_NOT_FOUND: the stand-in has no other modules
    return nullptr;
}

HRSRC WINAPI FindResourceA(HMODULE hModule, LPCSTR lpName, LPCSTR lpType) {
    if (hModule != nullptr && hModule != platform::ProgramInstance()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (!IS_INTRESOURCE(lpName) || !IS_INTRESOURCE(lpType)) {
        platform::ReportUnsupported("FindResourceA", "a resource type or name given as a string");
        return nullptr;
    }
    const platform::ResourceEntry* entry = platform::FindProgramResource(lpType, lpName);
    if (entry == nullptr) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<HRSRC>(const_cast<platform::ResourceEntry*>(entry));
}

HGLOBAL WINAPI LoadResource(HMODULE, HRSRC hResInfo) {
    if (hResInfo == nullptr)
        return nullptr;
    auto* entry = reinterpret_cast<const platform::ResourceEntry*>(hResInfo);
    return const_cast<unsigned char*>(entry->data);
}

LPVOID WINAPI LockResource(HGLOBAL hResData) {
    return hResData;
}

DWORD WINAPI SizeofResource(HMODULE, HRSRC hResInfo) {
    if (hResInfo == nullptr)
        return 0;
    return reinterpret_cast<const platform::ResourceEntry*>(hResInfo)->size;
}
