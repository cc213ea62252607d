#include "QSettingsKey.h"
#include "eNew.h"

namespace eNew {

QString KeyBelowSoftware(const QString& sKey) {
    const QString software = QStringLiteral("Software\\");
    return sKey.startsWith(software) ? sKey.mid(software.size()) : sKey;
}

QString GetRegValue(const QString& sKey, const QString& sName) {
    const std::unique_ptr<QSettings> key = OpenKey(sKey);
    if (key->status() != QSettings::NoError)
        return {};
    const QVariant value = key->value(sName);
    // A value that is not plain text (a list, a serialised variant) is as good as missing.
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void SetRegValue(const QString& sKey, const QString& sName, const QString& sValue) {
    const std::unique_ptr<QSettings> key = OpenKey(sKey);
    key->setValue(sName, sValue);
    key->sync();
}

} // namespace eNew
