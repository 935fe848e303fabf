#pragma once
// The algorithm text file: the lines of the algorithm in their order, each
// followed by CR LF, in Windows-1251 and nothing else. Reading takes the file
// as it stands: a line ends at CR LF, CR or LF, the text ends at the first NUL
// byte, and a line end at the very end adds no empty line.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The bytes of a file holding `lines`.
QByteArray FormatAlgorithmText(const QStringList& lines);

// The lines of a file holding `bytes`.
QStringList ParseAlgorithmText(const QByteArray& bytes);

// The size of the file FormatAlgorithmText makes of ParseAlgorithmText(bytes),
// counted without making either: what the text takes once saved again.
qint64 SavedTextSize(QByteArrayView bytes);

// The largest text a load takes, counted as the program saves it: every line
// followed by CR LF. Counting it so, whatever loads also loads again once
// saved, even from a file of bare LF or CR line ends, which grows on saving.
// The bound is chosen from what the window can hold: every line becomes a row
// of the algorithm list, a few hundred bytes each, so the worst text is one
// of empty lines, here 524,288 of them. Even that loads in well under a second
// and under 200 MB (tests/bench/bench_file.cpp), while a pupil's algorithm is
// a few kilobytes. The file itself may be no larger either.
inline constexpr qint64 kMaxAlgorithmFileSize = 1024 * 1024;

// Both return an empty text on success, or the message of the failure, with the
// file's full name where it names the file and without the full stop that the
// error box adds. A save that cannot be finished leaves an existing file as it
// was, byte for byte. A load takes only a regular file, never waiting on a
// pipe or a device, and only while both the file and its text as saved are
// no larger than kMaxAlgorithmFileSize; a failed load leaves `lines`
// untouched.
QString SaveAlgorithmFile(const QString& fileName, const QStringList& lines);
QString LoadAlgorithmFile(const QString& fileName, QStringList& lines);
