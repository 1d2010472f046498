#include "ui/language/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qm310::ui {

using i18n::Language;

namespace {

struct ChineseQtTexts {
    QTranslator translator;
    bool loaded = false;
    bool installed = false;
};

// Loaded once, from Qt's own folder of translations: "qt_zh_CN.qm" brings Qt's modules with it.
ChineseQtTexts& chineseQtTexts() {
    static ChineseQtTexts texts;
    static const bool tried = [] {
        texts.loaded = texts.translator.load(QLocale(QLocale::Chinese, QLocale::China),
                                             QStringLiteral("qt"), QStringLiteral("_"),
                                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return true;
    }();
    (void)tried;
    return texts;
}

}  // namespace

bool useQtTranslations(Language language) {
    if (QCoreApplication::instance() == nullptr) {
        return false;
    }
    ChineseQtTexts& chinese = chineseQtTexts();
    const bool wanted = language == Language::Chinese && chinese.loaded;
    // Qt would hold a translator installed twice twice, and one removal would leave it active.
    if (wanted != chinese.installed) {
        chinese.installed = wanted ? QCoreApplication::installTranslator(&chinese.translator)
                                   : !QCoreApplication::removeTranslator(&chinese.translator);
    }
    return language != Language::Chinese || chinese.installed;
}

}  // namespace qm310::ui
