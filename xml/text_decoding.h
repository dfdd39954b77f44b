#pragma once
// How text files written elsewhere are read: as UTF-8 when their bytes are
// valid UTF-8, otherwise in the 8-bit Windows code page of the interface
// language in use (Polish: Windows-1250, Russian: Windows-1251, any other:
// Windows-1252), so that shows saved on an 8-bit system keep every letter.
// Writing stays in the system's encoding. The language is set by the GUI
// thread; decoding may run on any thread.

#include <QByteArrayView>
#include <QString>

class QIODevice;

// The code page name of 8-bit text for an interface language's two-letter
// code ("pl", "ru", ...).
const char* codePageForLanguage(QStringView languageCode);

// The language in use; until it is first set, Polish, the program's first
// language.
void setTextLanguage(QStringView languageCode);
// The code page that 8-bit text is decoded with now.
const char* textCodePage();

// UTF-8 when valid (an initial byte-order mark is dropped, and so is a
// letter cut short at the very end), otherwise the code page of the
// language in use.
QString decodeText(QByteArrayView bytes);

// Reads the device from its position to its end and decodes it, for a file
// that must not be larger than `limitBytes` from its position: false, with
// `text` left empty, when there is more. Where the device knows its size,
// that alone tells, so that a huge file is refused at once.
bool readDecodedText(QIODevice& device, qint64 limitBytes, QString* text);
