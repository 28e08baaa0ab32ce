// The executable's own resources, read from the built Harnvel.exe as the system loads them.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "program_paths.hpp"

namespace {

// The bytes belong to the loaded module and stay readable until it is freed. A resource that was
// not found has null data and size 0.
struct Resource {
    const std::uint8_t* data;
    std::size_t size;
};

// Every resource of the file by type and name (as text or #number), each with its languages.
using Inventory = std::map<std::wstring, std::map<std::wstring, std::set<LANGID>>>;

// Resource names are either strings or small integers stored in the pointer itself. The integers
// must be told apart first, since reading one as text would follow an invalid address;
// RT_GROUP_ICON, for example, becomes "#14".
std::wstring NameOf(const wchar_t* name)
{
    return IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<std::uintptr_t>(name)) : name;
}

// Loads the program file once for the whole suite and lets the tests look up single resources or
// list them all.
class HarnvelResources : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The flags map the file for its resources without running its code or loading the
        // libraries it imports.
        module_ = LoadLibraryExW(HarnvelPath().c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_TRUE(module_) << "cannot load " << testing::PrintToString(HarnvelPath());
    }
    static void TearDownTestSuite() { FreeLibrary(module_); }

    static Resource Find(const wchar_t* type, const wchar_t* name)
    {
        HRSRC found = FindResourceExW(module_, type, name, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
        if (!found)
            return {nullptr, 0};
        // The pointer leads into the mapped file, so nothing is copied and nothing has to be
        // freed.
        return {static_cast<const std::uint8_t*>(LockResource(LoadResource(module_, found))),
                SizeofResource(module_, found)};
    }

    static Inventory Everything()
    {
        Inventory inventory;
        // Three enumerations are nested: types, then names of a type, then languages of a name.
        // The lambdas cannot capture, so the inventory's address is handed down as LONG_PTR, and
        // the innermost level gets the address of its language set instead.
        EnumResourceTypesW(module_, [](HMODULE module, LPWSTR type, LONG_PTR lParam) -> BOOL {
            EnumResourceNamesW(module, type, [](HMODULE m, LPCWSTR t, LPWSTR name, LONG_PTR l) -> BOOL {
                // Indexing creates the entry at first sight, so a name is listed even before a
                // language has been added to it.
                auto& names = (*reinterpret_cast<Inventory*>(l))[NameOf(t)];
                auto& languages = names[NameOf(name)];
                EnumResourceLanguagesW(m, t, name, [](HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR set) -> BOOL {
                    reinterpret_cast<std::set<LANGID>*>(set)->insert(language);
                    return TRUE;
                }, reinterpret_cast<LONG_PTR>(&languages));
                return TRUE;
            }, lParam);
            return TRUE;
        }, reinterpret_cast<LONG_PTR>(&inventory));
        return inventory;
    }

    // Static, because the suite-wide set-up and the resource lookups are static and share it.
    static HMODULE module_;
};

HMODULE HarnvelResources::module_ = nullptr;

TEST_F(HarnvelResources, AllUnderEnglishUnitedStates)
{
    const Inventory inventory = Everything();
    ASSERT_FALSE(inventory.empty());
    // Whole sets are compared, so a resource that also exists in a second language fails as well.
    // 0x0409 is primary language 0x09 with sublanguage 1 shifted left by ten bits.
    for (const auto& [type, names] : inventory)
        for (const auto& [name, languages] : names)
            EXPECT_EQ(languages, std::set<LANGID>{0x0409}) << "type " << testing::PrintToString(type) << " name "
                                                           << testing::PrintToString(name);
    // A missing type makes at() throw, which GoogleTest reports as a failure of this test.
    EXPECT_EQ(inventory.at(NameOf(RT_GROUP_ICON)).size(), 1u);
    EXPECT_TRUE(inventory.at(NameOf(RT_GROUP_ICON)).contains(L"MAINICON"));
    EXPECT_EQ(inventory.at(NameOf(RT_MANIFEST)).size(), 1u);
    EXPECT_EQ(inventory.at(NameOf(RT_VERSION)).size(), 1u);
    EXPECT_FALSE(inventory.contains(NameOf(RT_STRING))) << "the program adds no string table";
    EXPECT_FALSE(inventory.contains(NameOf(RT_GROUP_CURSOR))) << "nor cursors";
}

#pragma pack(push, 2)
// In the file an entry takes 4 + 4 + 4 + 2 = 14 bytes. Without the packing the compiler would
// round the size up to 16, and the size check on the group would fail.
struct GroupIconEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

// Follows the path the system takes: the group names the image by id, the image starts with a
// bitmap header, and from the whole an icon is made whose mask can be looked at.
TEST_F(HarnvelResources, MainIconIsOne32By32SixteenColourImageWithItsMask)
{
    const Resource group = Find(RT_GROUP_ICON, L"MAINICON");
    ASSERT_TRUE(group.data);
    // A reserved word, the type and the number of images, which come before the entries.
    WORD header[3];
    std::memcpy(header, group.data, sizeof header);
    EXPECT_EQ(header[1], 1) << "icon type";
    ASSERT_EQ(header[2], 1) << "exactly one image";
    // With a single image that is 6 + 14 = 20 bytes and nothing after them. It also guarantees
    // that the copy below stays within the resource.
    ASSERT_EQ(group.size, sizeof header + sizeof(GroupIconEntry));
    GroupIconEntry entry;
    std::memcpy(&entry, group.data + sizeof header, sizeof entry);
    EXPECT_EQ(entry.width, 32);
    EXPECT_EQ(entry.height, 32);
    EXPECT_EQ(entry.colours, 16);
    EXPECT_EQ(entry.bitCount, 4);

    // The group holds no pixels; its id leads to the separate RT_ICON resource that does.
    const Resource image = Find(RT_ICON, MAKEINTRESOURCEW(entry.id));
    ASSERT_TRUE(image.data);
    BITMAPINFOHEADER bitmap;
    std::memcpy(&bitmap, image.data, sizeof bitmap);
    EXPECT_EQ(bitmap.biWidth, 32);
    EXPECT_EQ(bitmap.biHeight, 64) << "the colour rows and the mask rows";
    EXPECT_EQ(bitmap.biBitCount, 4);
    EXPECT_EQ(bitmap.biCompression, static_cast<DWORD>(BI_RGB));
    // Header, 16 palette entries, 32 rows of 16 bytes of colour, 32 rows of 4 bytes of mask.
    EXPECT_EQ(image.size, sizeof bitmap + 16 * 4 + 32 * 16 + 32 * 4);

    // The system makes an icon of it, with a mask that leaves the corners see-through.
    HICON icon = CreateIconFromResourceEx(const_cast<BYTE*>(image.data), static_cast<DWORD>(image.size), TRUE,
                                          0x00030000, 32, 32, LR_DEFAULTCOLOR);
    ASSERT_TRUE(icon);
    ICONINFO info{};
    // GetIconInfo makes new bitmaps for the mask and the colours, and these belong to the caller,
    // hence the two deletions at the end.
    ASSERT_TRUE(GetIconInfo(icon, &info));
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, info.hbmMask);
    // A white mask pixel lets the screen show through and a black one lets the icon's colour cover
    // it.
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255)) << "corner see-through";
    EXPECT_EQ(GetPixel(dc, 16, 16), RGB(0, 0, 0)) << "centre drawn";
    // The device context goes first, because a bitmap still selected into one cannot be deleted.
    DeleteDC(dc);
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    DestroyIcon(icon);
}

// One node of the version record: its key, its value's bytes and its children.
struct VersionNode {
    // Held without its terminating null.
    std::wstring key;
    std::vector<std::uint8_t> value;
    // As stored in the record: characters for a text value, bytes for a binary one. The size of
    // value itself is always in bytes.
    WORD valueLength;
    WORD type;
    std::vector<VersionNode> children;
};

// Rounds up to a multiple of four by adding 3 and clearing the two lowest bits: 30 becomes 32, and
// 32 stays 32.
std::size_t Align4(std::size_t offset)
{
    return (offset + 3) & ~std::size_t{3};
}

// Reads one node and, by calling itself, its children. A node is three words, a null-terminated
// key, the value and the children, with the value and each child starting on a four-byte boundary.
// Offsets count from the node's own start, which works because children begin at multiples of
// four.
VersionNode ParseNode(const std::uint8_t* data, std::size_t size)
{
    WORD length, valueLength, type;
    std::memcpy(&length, data, 2);
    std::memcpy(&valueLength, data + 2, 2);
    std::memcpy(&type, data + 4, 2);
    // The upper bound keeps the reads within the bytes handed in. The lower bound makes each child
    // at least 6 long, so the loop over children moves forward and ends.
    if (length > size || length < 6)
        throw std::runtime_error("version node overruns");
    VersionNode node{{}, {}, valueLength, type, {}};
    std::size_t at = 6;
    // The comma expression copies the character before testing it, and the length test before it
    // stops a key without a null at the end of the node.
    for (wchar_t c; at + 2 <= length && (std::memcpy(&c, data + at, 2), c != 0); at += 2)
        node.key += c;
    // Steps over the null and the padding. "Translation" has 11 characters, so its key ends at 6 +
    // 22 = 28, the null at 30, and the value begins at 32.
    at = Align4(at + 2);
    // A text value counts characters with its terminating null, a binary one counts bytes.
    const std::size_t valueBytes = type == 1 ? 2u * valueLength : valueLength;
    // The value is cut at the end of the node if its stated length would reach beyond it.
    node.value.assign(data + at, data + std::min<std::size_t>(at + valueBytes, length));
    at = Align4(at + valueBytes);
    while (at < length) {
        // A child may use only what is left of its parent, so a length that is too large is caught
        // by the check at the top.
        node.children.push_back(ParseNode(data + at, length - at));
        // The length is read again because ParseNode does not return it, and it does not include
        // the padding before the next child.
        WORD childLength;
        std::memcpy(&childLength, data + at, 2);
        at = Align4(at + childLength);
    }
    return node;
}

// Keeps the terminating null if the value has one, so that the caller can check for it.
std::wstring TextValue(const VersionNode& node)
{
    std::wstring text(node.value.size() / 2, L'\0');
    std::memcpy(text.data(), node.value.data(), text.size() * 2);
    return text;
}

// Walks the record by hand to see the order and termination of its entries, then asks the system's
// version functions for one of them as a cross-check.
TEST_F(HarnvelResources, VersionRecordExactly)
{
    const Resource version = Find(RT_VERSION, MAKEINTRESOURCEW(1));
    ASSERT_TRUE(version.data);
    const VersionNode root = ParseNode(version.data, version.size);
    EXPECT_EQ(root.key, L"VS_VERSION_INFO");

    // Has to hold before the copy, which reads the full structure from the value.
    ASSERT_EQ(root.value.size(), sizeof(VS_FIXEDFILEINFO));
    VS_FIXEDFILEINFO fixed;
    std::memcpy(&fixed, root.value.data(), sizeof fixed);
    EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
    // The file version is the project's version; the product version stays 1.0.0.0.
    EXPECT_EQ(fixed.dwFileVersionMS, MAKELONG(PROJECT_VERSION_MINOR, PROJECT_VERSION_MAJOR));
    EXPECT_EQ(fixed.dwFileVersionLS, MAKELONG(PROJECT_VERSION_TWEAK, PROJECT_VERSION_PATCH));
    // MAKELONG takes the low word first, so (0, 1) gives 0x00010000, which reads as 1.0.
    EXPECT_EQ(fixed.dwProductVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed.dwProductVersionLS, 0u);
    EXPECT_EQ(fixed.dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed.dwFileFlags, 0u);
    EXPECT_EQ(fixed.dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
    EXPECT_EQ(fixed.dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(fixed.dwFileSubtype, 0u);
    EXPECT_EQ(fixed.dwFileDateMS, 0u);
    EXPECT_EQ(fixed.dwFileDateLS, 0u);

    ASSERT_EQ(root.children.size(), 2u);
    const VersionNode& strings = root.children[0];
    EXPECT_EQ(strings.key, L"StringFileInfo");
    ASSERT_EQ(strings.children.size(), 1u) << "one string block";
    const VersionNode& block = strings.children[0];
    // Language 0409 followed by code page 04E4, which is 1252. The Translation value further down
    // holds the same pair as little-endian words.
    EXPECT_EQ(block.key, L"040904E4");
    const std::vector<std::pair<std::wstring, std::wstring>> expected{
        {L"FileDescription", L"스킬 데미지 계산기"},
        {L"FileVersion", PROJECT_VERSION_TEXT},
        {L"LegalCopyright", L"Copyright (c) 2026 The Harnvel authors"},
        {L"ProductName", L"Harnvel"},
    };
    // A vector rather than a map, so a changed order or a repeated entry fails along with a
    // missing one.
    std::vector<std::pair<std::wstring, std::wstring>> found;
    for (const VersionNode& entry : block.children) {
        std::wstring value = TextValue(entry);
        EXPECT_EQ(entry.type, 1) << "text value";
        EXPECT_TRUE(!value.empty() && value.back() == L'\0') << "terminated";
        // Cuts the value at its first null, so that it equals the plain literals above.
        value.resize(std::wstring_view(value.c_str()).size());
        found.emplace_back(entry.key, value);
    }
    EXPECT_EQ(found, expected);

    const VersionNode& variables = root.children[1];
    EXPECT_EQ(variables.key, L"VarFileInfo");
    ASSERT_EQ(variables.children.size(), 1u);
    EXPECT_EQ(variables.children[0].key, L"Translation");
    EXPECT_EQ(variables.children[0].value, (std::vector<std::uint8_t>{0x09, 0x04, 0xE4, 0x04}));

    // The system's own reading agrees.
    const std::wstring path = HarnvelPath();
    std::vector<std::uint8_t> block2(GetFileVersionInfoSizeW(path.c_str(), nullptr));
    ASSERT_FALSE(block2.empty());
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(block2.size()), block2.data()));
    // VerQueryValueW sets this to a place inside block2, so it needs no freeing and is valid as
    // long as block2 is.
    wchar_t* description = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block2.data(), L"\\StringFileInfo\\040904E4\\FileDescription",
                               reinterpret_cast<void**>(&description), &length));
    EXPECT_STREQ(description, L"스킬 데미지 계산기");
}

TEST_F(HarnvelResources, ManifestAsksForCommonControlsSixAndTheInvokersRights)
{
    // Number 1 is where the system looks for the manifest of an executable when it starts a
    // process.
    const Resource manifest = Find(RT_MANIFEST, MAKEINTRESOURCEW(1));
    ASSERT_TRUE(manifest.data);
    // The resource has no terminating null, so its size sets the end of the string.
    const std::string text(reinterpret_cast<const char*>(manifest.data), manifest.size);
    // Looking for the pieces one by one leaves their order and the white space between them open.
    for (const char* part : {R"(type="win32")", R"(name="Microsoft.Windows.Common-Controls")",
                             R"(version="6.0.0.0")", R"(processorArchitecture="*")",
                             R"(publicKeyToken="6595b64144ccf1df")", R"(language="*")",
                             R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    EXPECT_EQ(text.find("dpiAware"), std::string::npos) << "declares no density awareness";
    // The first and the last place are the same when there is no second one.
    EXPECT_EQ(text.find("<dependency>"), text.rfind("<dependency>")) << "one dependency";
}

}  // namespace
