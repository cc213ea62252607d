#pragma once

#include <QStringList>

namespace platform {

// The desktop's languages, most wanted first. None under the C or POSIX locale, which asks
// for the program's own texts whatever LANGUAGE says, as it does for gettext programs.
QStringList desktopLanguages();

// Installs the game's texts, and Qt's own, in the first of the languages that is English or has
// a translation built into the program. English needs none, so nothing is installed for it.
// Called again, it replaces what it installed. Returns the language installed ("de", "pt_BR",
// ...), or an empty text for English.
// Numbers are then written in that language's digits (QLocale's default), and the application
// lays its windows out in the language's direction.
QString installTranslations(const QStringList& languages = desktopLanguages());

// A text of unknown direction (a word from the command line) set inside a sentence of the
// installed language: in a right-to-left language it is isolated so that it cannot reorder the
// words around it. Other languages take it unchanged.
QString Isolated(const QString& text);

} // namespace platform
