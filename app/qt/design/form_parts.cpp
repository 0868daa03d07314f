/*
 * Caption helpers and row builders shared by the design windows. pieces cuts a caption at runs of
 * two or more whitespace characters, and lineBroken wraps each piece greedily at a width.
 * captioned puts a bound caption label in column 0 of a grid row and its box in column 1, making
 * the box the label's buddy. resultRow and heading build on this to bind a result or a bold
 * heading to a screen label.
 */
#include "app/qt/design/form_parts.h"

#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>

#include "app/qt/core/form_parts.h"
#include "app/qt/core/symbols.h"

namespace tarrow::qt::design_parts {

QLabel* captionLabel() {
    return new QLabel;
}

// Runs of one whitespace character stay inside a piece, and an empty caption gives an empty list.
QStringList pieces(const std::string& caption) {
    static const QRegularExpression runOfSpaces(QStringLiteral("\\s{2,}"));
    QStringList parts = toQ(caption).split(runOfSpaces, Qt::SkipEmptyParts);
    for (QString& part : parts)
        part = part.trimmed();
    // Trimming can leave a piece empty, and such pieces are dropped.
    parts.removeAll(QString());
    return parts;
}

QString lineBroken(const std::string& caption, int width) {
    QStringList lines;
    for (const QString& piece : pieces(caption)) {
        QString line;
        for (const QString& word : piece.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // Wrapping is greedy. For example, at width 12, "Suction line length" gives "Suction
            // line" (7 + 1 + 4 = 12 fits) and then "length". A word longer than the width is never
            // split and gets a line of its own.
            if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
                lines << line;
                line.clear();
            }
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        // Each piece ends its own line, so a run of spaces always starts a new line.
        if (!line.isEmpty())
            lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

namespace {

// Adds "caption | box" to a grid and binds the caption.
template <class Box>
Box* captioned(Binder& binder, QGridLayout* grid, int row, const screens::Label& caption,
               Box* box) {
    // The buddy link means the caption's mnemonic, if any, moves focus to the box.
    QLabel* label = captionLabel();
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    binder.label(label, caption);
    label->setBuddy(box);
    return box;
}

}  // namespace

QLabel* resultRow(Binder& binder, QGridLayout* grid, int row, const screens::Label& caption,
                  const screens::Label& result) {
    // The caption is bound inside captioned, and the result label is bound here.
    QLabel* box = captioned(binder, grid, row, caption, resultBox());
    binder.label(box, result);
    return box;
}

QLabel* heading(Binder& binder, const screens::Label& caption) {
    auto* label = new QLabel;
    // The label's own font is copied and made bold, so its family and size are kept.
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    binder.label(label, caption);
    return label;
}

}  // namespace tarrow::qt::design_parts
