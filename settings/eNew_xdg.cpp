/*
 * Keeps each registry-style key as its own ini file under the user's config folder: "Software\A\B"
 * opens <config>/A/B.conf through QSettings.
 */
#include "QSettingsKey.h"
#include "eNew.h"

#include <QStandardPaths>

namespace eNew {

QString SettingsLocation(const QString& sKey) {
    QString relative = KeyBelowSoftware(sKey);
    // Backslashes become folder separators, so each key level below Software is a folder level.
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + relative + QStringLiteral(".conf");
}

std::unique_ptr<QSettings> OpenKey(const QString& sKey) {
    return std::make_unique<QSettings>(SettingsLocation(sKey), QSettings::IniFormat);
}

} // namespace eNew
