#pragma once

#include <QSettings>
#include <QString>
#include <memory>

// Where the key is kept, for the systems whose setting Qt's QSettings keeps (a file, the
// browser's storage): each system's file opens the key its own way, and the values are read and
// written alike (eNew_qsettings.cpp).
namespace eNew {

// "Software\A\B" as "A\B": the part of a key path below the registry's Software key.
QString KeyBelowSoftware(const QString& sKey);

std::unique_ptr<QSettings> OpenKey(const QString& sKey);

} // namespace eNew
