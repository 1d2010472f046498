// The per-user settings in a file, on platforms without a registry: what a value reads as, and
// the language instruction deleted after it was taken.
#include "platform/user_settings_store.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPoint>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include "i18n/language_preference.h"

namespace qm310::platform {
namespace {

// The settings file of platforms without a registry.
class UserSettingsFileTest : public ::testing::Test {
  protected:
    // Must stay above the store, which takes its path during construction, as members are
    // initialised in declaration order. Each test gets a new fixture and so a new, empty folder.
    QTemporaryDir folder;
    UserSettingsStore store{folder.path()};
    QString file() const { return store.iniFile("PM-31"); }
};

TEST_F(UserSettingsFileTest, ReadsTextAndDeletesTheValueOnly) {
    {
        // The inner block ends the life of this QSettings, whose destructor writes pending changes
        // to the file before the store reads it.
        QSettings ini(file(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Languages"), QStringLiteral("english"));
        ini.setValue(QStringLiteral("Other"), QStringLiteral("stays"));
    }
    EXPECT_EQ(file(), folder.filePath(QStringLiteral("PM-31.ini")));
    EXPECT_EQ(ResolveLanguage(store, "PM-31", 0), i18n::Language::English);
    // Opened only after the language was resolved, to see what that call left behind; the second
    // value shows that the rest of the file survives.
    const QSettings after(file(), QSettings::IniFormat);
    EXPECT_FALSE(after.contains(QStringLiteral("Languages")));
    EXPECT_EQ(after.value(QStringLiteral("Other")).toString(), QStringLiteral("stays"));
}

TEST_F(UserSettingsFileTest, KindsOfValue) {
    {
        QSettings ini(file(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Listed"), QStringList{QStringLiteral("english"), {}});
        // The first four bytes are read as a little-endian number, 2 + 1 * 256 = 258, and the
        // fifth is ignored. The explicit length is needed because the data contains zero bytes.
        ini.setValue(QStringLiteral("Binary"), QByteArray("\x02\x01\x00\x00\x09", 5));
        ini.setValue(QStringLiteral("Point"), QPoint(1, 2));
    }
    EXPECT_EQ(store.ReadRegistryText("PM-31", "Listed"), "english,");
    EXPECT_EQ(store.ReadRegistryText("PM-31", "Binary"), "258");
    EXPECT_EQ(store.ReadRegistryText("PM-31", "Point"), "") << "neither text nor binary";
    EXPECT_EQ(store.ReadRegistryText("PM-31", "Missing"), "");
}

TEST_F(UserSettingsFileTest, MissingKeyIsNotCreated) {
    EXPECT_EQ(ResolveLanguage(store, "PM-31", 1), i18n::Language::English);
    store.DeleteRegistryValue("PM-31", "Languages");
    // Checked after both calls, so neither looking up a language nor deleting an absent value may
    // create the file.
    EXPECT_FALSE(QFile::exists(file()));
}

}  // namespace
}  // namespace qm310::platform
