#include "Translations.h"

#include "Fonts.h"
#include "Page.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {
namespace {

// Where the build puts the compiled translations among the program's resources.
const QString kGameTranslations = QStringLiteral(":/i18n");

// The text by which Qt's own translations say their direction; the game's carry it too, so that
// Arabic, Hebrew and Persian read right to left without Qt's.
struct SourceText {
    const char* text;
    const char* disambiguation;
};
//: "RTL" in a language written right to left, "LTR" in any other.
constexpr SourceText kLayoutDirection = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

Qt::LayoutDirection translatedDirection() {
    return QCoreApplication::translate("QGuiApplication", kLayoutDirection.text,
                                       kLayoutDirection.disambiguation) == u"RTL"
               ? Qt::RightToLeft
               : Qt::LeftToRight;
}

bool isEnglish(const QString& language) {
    return QLocale(language).language() == QLocale::English;
}

// Installs the first of the languages that is English or has the game's translation; returns it,
// or an empty text for English.
QString installFirstTranslated(const QStringList& languages) {
    static QTranslator game;
    static QTranslator qt;
    QCoreApplication::removeTranslator(&game);
    QCoreApplication::removeTranslator(&qt);
    for (const QString& language : languages) {
        if (isEnglish(language))
            return {};
        if (!game.load(QLocale(language), QStringLiteral("zorvane"), QStringLiteral("_"),
                       kGameTranslations))
            continue;
        QCoreApplication::installTranslator(&game);
        // Qt's strings (the message box's button, --help's headings) where Debian installed
        // them, else where the Windows build puts them among the program's resources.
        for (const QString& folder :
             {QLibraryInfo::path(QLibraryInfo::TranslationsPath), kGameTranslations})
            if (qt.load(QLocale(game.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                        folder)) {
                QCoreApplication::installTranslator(&qt);
                break;
            }
        return game.language();
    }
    return {};
}

// Numbers are written as the player's locale writes them (Persian digits in Iran, Arabic-Indic
// ones in Egypt) when it is the language of the texts; otherwise as that language's main
// country does, so that German texts never carry Persian digits.
void useNumbersOf(const QString& language) {
    const QLocale texts(language.isEmpty() ? QStringLiteral("en") : language);
    const QLocale desktop = QLocale::system();
    QLocale::setDefault(desktop.language() == texts.language() ? desktop : texts);
}

// Qt mirrors its own windows and boxes after the application's direction; the game's layout
// follows it too.
void useDirectionOfTexts() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        QGuiApplication::setLayoutDirection(translatedDirection());
}

} // namespace

QStringList desktopLanguages() {
    const QLocale desktop = QLocale::system();
    return desktop.language() == QLocale::C ? QStringList() : desktop.uiLanguages();
}

// The program's texts need their own script's font where none comes with the system (the web
// page), and a page says which language its texts are in.
QString installTranslations(const QStringList& languages) {
    const QString installed = installFirstTranslated(languages);
    useNumbersOf(installed);
    useDirectionOfTexts();
    AddBuiltInFontFor(installed);
    SetPageLanguage(installed.isEmpty() ? QStringLiteral("en") : QLocale(installed).bcp47Name(),
                    translatedDirection());
    return installed;
}

QString Isolated(const QString& text) {
    // First-strong isolate ... pop directional isolate: the text keeps its own direction and
    // leaves the sentence's order alone.
    if (translatedDirection() == Qt::LeftToRight)
        return text;
    return QChar(0x2068) + text + QChar(0x2069);
}

} // namespace platform
