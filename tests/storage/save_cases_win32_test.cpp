// What a save does on Windows: a file that exists is replaced and keeps its attributes, a
// read-only file is refused, a new file is moved into place, a new secret is its owner's alone,
// and a device is neither read nor written.
#include <windows.h>
// After windows.h, which it needs.
#include <sddl.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include <functional>
#include <string>

#include "storage/atomic_file.h"
#include "storage/temp_folder.h"

namespace qm310::storage {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::TempFolder;

// Length and seed both differ from the old content. The new content is shorter, so writing it over
// the old bytes without truncating would leave 2000 - 853 = 1147 bytes behind and fail the
// comparison.
const Bytes kOldBytes = test::patternBytes(2000, 1);
const Bytes kNewBytes = test::patternBytes(853, 7);

// For a path that cannot be queried this is INVALID_FILE_ATTRIBUTES, which has every bit set, so
// testing one bit means something only for a file that exists.
DWORD attributesOf(const fs::path& path) {
    return ::GetFileAttributesW(path.c_str());
}

// Who the access list of a file lets in: the SID of each entry.
std::vector<std::wstring> accessListOf(const fs::path& path) {
    // The first call passes no buffer and serves to learn the size; size stays 0 if the file
    // cannot be queried at all.
    DWORD size = 0;
    ::GetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    // The access list found below points into this buffer, so the buffer has to outlive the loop
    // over the entries. What is returned are text copies.
    std::vector<std::uint8_t> buffer(size);
    auto* descriptor = reinterpret_cast<PSECURITY_DESCRIPTOR>(buffer.data());
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL acl = nullptr;
    std::vector<std::wstring> sids;
    if (size == 0 ||
        !::GetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, descriptor, size, &size) ||
        !::GetSecurityDescriptorDacl(descriptor, &present, &acl, &defaulted) || !present ||
        acl == nullptr) {
        return {L"<no access list>"};
    }
    for (DWORD k = 0; k < acl->AceCount; ++k) {
        ACCESS_ALLOWED_ACE* entry = nullptr;
        wchar_t* sid = nullptr;
        // SidStart is the first word of a SID stored inside the entry itself, hence its address is
        // passed. The text form is allocated by the system and must go back through LocalFree once
        // copied.
        if (::GetAce(acl, k, reinterpret_cast<void**>(&entry)) &&
            ::ConvertSidToStringSidW(&entry->SidStart, &sid)) {
            sids.emplace_back(sid);
            ::LocalFree(sid);
        }
    }
    return sids;
}

// Everyone, authenticated users, the local users group.
const std::wstring kEveryoneSids[] = {L"S-1-1-0", L"S-1-5-11", L"S-1-5-32-545"};

// One row of the table. The test calls prepare and act unconditionally, so both must be set; check
// may be null.
struct WindowsCase {
    const char* name;
    std::function<void(const TempFolder&)> prepare;
    std::function<std::optional<FileError>(const TempFolder&)> act;
    std::optional<FileErrorCode> error;  // none: the act succeeds
    std::function<void(const TempFolder&)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WindowsCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const WindowsCase& c, std::ostream* os) {
    *os << c.name;
}

// The act shared by the cases that save with default options; whether radio.DAT exists beforehand
// is up to prepare.
std::optional<FileError> save(const TempFolder& f) {
    return writeFileAtomically(f / "radio.DAT", kNewBytes);
}

class WindowsSaveCases : public testing::TestWithParam<WindowsCase> {};

TEST_P(WindowsSaveCases, BehaveSafely) {
    const WindowsCase& c = GetParam();
    TempFolder folder;
    c.prepare(folder);
    // Taken after prepare, so the case's own files belong to the state that a refusal must
    // preserve.
    const auto before = test::snapshot(folder.path());

    const std::optional<FileError> error = c.act(folder);

    // Fatal on purpose: past this point both optionals hold a value or neither does, which is what
    // allows *c.error to be read below.
    ASSERT_EQ(error.has_value(), c.error.has_value()) << (error ? error->detail : "succeeded");
    if (error) {
        EXPECT_EQ(error->code, *c.error);
        EXPECT_FALSE(error->detail.empty());
        // The snapshot maps names to contents, so equality rules out a changed file, a missing one
        // and an extra one alike.
        EXPECT_EQ(test::snapshot(folder.path()), before) << "a refusal changes nothing";
    }
    // Runs after success and refusal alike. Searching backwards from position 0 can match only at
    // the start, so this tests for a name prefix.
    for (const auto& [name, content] : test::snapshot(folder.path())) {
        EXPECT_NE(name.rfind(".qm310-", 0), 0u) << "left behind: " << name;
    }
    // Comes last, because a check may alter the folder, as the read-only case does when it resets
    // the attributes.
    if (c.check) {
        c.check(folder);
    }
}

const WindowsCase kCases[] = {
    {"ExistingFileIsReplacedAndKeepsItsAttributes",
     [](const TempFolder& f) {
         test::writeBytes(f / "radio.DAT", kOldBytes);
         ::SetFileAttributesW((f / "radio.DAT").c_str(), FILE_ATTRIBUTE_HIDDEN);
     },
     save, std::nullopt,
     [](const TempFolder& f) {
         EXPECT_EQ(test::readBytes(f / "radio.DAT"), kNewBytes);
         // The hidden bit was set on the old file; a new file merely renamed over it would bring
         // its own attributes and lose the bit.
         EXPECT_NE(attributesOf(f / "radio.DAT") & FILE_ATTRIBUTE_HIDDEN, 0u);
     }},
    {"ReadOnlyFileIsRefused",
     [](const TempFolder& f) {
         // That the old bytes survive is shown by the snapshot comparison in the test body, so
         // this case's check only has to clean up.
         test::writeBytes(f / "radio.DAT", kOldBytes);
         ::SetFileAttributesW((f / "radio.DAT").c_str(), FILE_ATTRIBUTE_READONLY);
     },
     save, FileErrorCode::CannotWrite,
     [](const TempFolder& f) {
         // Writable again, so that the folder can be removed.
         ::SetFileAttributesW((f / "radio.DAT").c_str(), FILE_ATTRIBUTE_NORMAL);
     }},
    {"NewFileIsCreated", [](const TempFolder&) {}, save, std::nullopt,
     [](const TempFolder& f) { EXPECT_EQ(test::readBytes(f / "radio.DAT"), kNewBytes); }},
    {"NewSecretIsTheOwnersAlone", [](const TempFolder&) {},
     [](const TempFolder& f) {
         return writeFileAtomically(f / "radio.DAT", kNewBytes,
                                    {.newFileAccess = NewFileAccess::OwnerOnly});
     },
     std::nullopt,
     [](const TempFolder& f) {
         EXPECT_EQ(test::readBytes(f / "radio.DAT"), kNewBytes);
         const std::vector<std::wstring> sids = accessListOf(f / "radio.DAT");
         EXPECT_FALSE(sids.empty());
         // The test is for who must be absent: an entry for the owner or the system passes, one
         // for the three broad groups does not.
         for (const std::wstring& sid : sids) {
             EXPECT_EQ(std::count(std::begin(kEveryoneSids), std::end(kEveryoneSids), sid), 0)
                 << "others may open it";
         }
     }},
    {"DeviceIsNotRead", [](const TempFolder&) {},
     [](const TempFolder&) -> std::optional<FileError> {
         // Windows opens NUL like a file and reports its end at once, so a plain read would
         // succeed with no bytes. The case demands an error instead.
         const auto read = readFilePrefix("NUL", 855);
         return read.ok() ? std::nullopt : std::optional(read.error());
     },
     FileErrorCode::CannotOpen, nullptr},
    {"DeviceIsNotWritten", [](const TempFolder&) {},
     [](const TempFolder&) { return writeFileAtomically("NUL", kNewBytes); },
     FileErrorCode::CannotOpen, nullptr},
};

// The case name becomes part of the test name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, WindowsSaveCases, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm310::storage
