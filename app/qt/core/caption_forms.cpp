/*
 * Reads a screen's caption in the forms described in the header, splitting at runs of spaces and
 * wrapping words into lines.
 */
#include "app/qt/core/caption_forms.h"

#include <QRegularExpression>

#include "app/qt/core/symbols.h"

namespace tarrow::qt {

QString foldedSpaces(const std::string& caption) {
    return toQ(caption).simplified();
}

QStringList pieces(const std::string& caption) {
    static const QRegularExpression runOfSpaces(QStringLiteral("\\s{2,}"));
    // Splits at runs of two or more whitespace characters, so single spaces stay inside a piece:
    // "Mass   In (kg)" gives "Mass" and "In (kg)".
    QStringList parts = toQ(caption).split(runOfSpaces, Qt::SkipEmptyParts);
    for (QString& part : parts)
        part = part.trimmed();
    parts.removeAll(QString());
    return parts;
}

QString lineBroken(const std::string& caption, int width) {
    QStringList lines;
    for (const QString& piece : pieces(caption)) {
        QString line;
        for (const QString& word : piece.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // A word moves to a new line only when the line already holds one, so a word longer
            // than width stands alone on its own line.
            if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
                lines << line;
                line.clear();
            }
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        if (!line.isEmpty())
            lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

Binder::Caption pieceOf(qsizetype index) {
    // value() gives an empty string when index is past the last piece.
    return [index](const std::string& caption) { return pieces(caption).value(index); };
}

}  // namespace tarrow::qt
