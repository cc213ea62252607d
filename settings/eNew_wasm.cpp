#include "QSettingsKey.h"
#include "eNew.h"

#include <QStringList>

namespace eNew {
namespace {

// "Software\A\B" as organization A and application B. In the browser the native format is the
// page's localStorage, which outlives a reload; an ini file would live in memory only. Qt keeps
// nothing there without an organization name.
struct Names {
    QString organization, application;
};

Names namesOf(const QString& sKey) {
    const QStringList parts = KeyBelowSoftware(sKey).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    return {parts.value(0), parts.mid(1).join(QLatin1Char('/'))};
}

} // namespace

// The prefix of the localStorage items Qt writes the key's values under.
QString SettingsLocation(const QString& sKey) {
    const Names names = namesOf(sKey);
    return QStringLiteral("localStorage qt-v0-%1-%2-").arg(names.organization, names.application);
}

std::unique_ptr<QSettings> OpenKey(const QString& sKey) {
    const Names names = namesOf(sKey);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       names.organization, names.application);
}

} // namespace eNew
