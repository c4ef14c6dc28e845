/*
 * Works out how many pixels wide a cell must be to show its longest text uncut. The measuring
 * functions take the candidate texts in the widget's own font, then add what surrounds the text,
 * such as margins, frame or check mark. The widget is polished before it is measured, since a
 * style sheet may change its font or margins until then. Once columns have been made from such
 * needs, pin gives their widths back to the cells.
 */
#include "cellwidth.h"

#include "tablecolumns.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

int widest(const QFontMetrics& fm, const QStringList& texts)
{
    // Starts at 0, so an empty list measures as no text at all.
    int w = 0;
    for (const QString& t : texts)
        w = qMax(w, fm.horizontalAdvance(t));
    return w;
}

// Glyphs may reach a pixel past their advance on either side.
constexpr int bearing = 2;

} // namespace

namespace CellWidth {

int label(const QLabel* label, const QStringList& texts)
{
    label->ensurePolished();
    const QMargins m = label->contentsMargins();
    return widest(label->fontMetrics(), texts) + m.left() + m.right() + 2 * label->margin() + bearing;
}

int edit(const QLineEdit* edit, const QString& sample)
{
    edit->ensurePolished();
    const QFontMetrics fm = edit->fontMetrics();
    const QMargins tm = edit->textMargins();
    const QMargins cm = edit->contentsMargins();
    // As the line edit sizes itself, with the sample in place of its default
    // run of characters (2 is its inner margin on either side, 1 the cursor).
    const QSize text(fm.horizontalAdvance(sample) + 2 * 2 + 1 + bearing + tm.left() + tm.right() + cm.left()
                         + cm.right(),
                     fm.height() + tm.top() + tm.bottom() + cm.top() + cm.bottom());
    // The style adds its own frame and padding to the content size, and reads them from an option
    // that describes this edit.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, edit).width();
}

int editChars(const QLineEdit* edit, int characters)
{
    return CellWidth::edit(edit, QString(characters, QLatin1Char('n')));
}

int editMasked(const QLineEdit* edit, int characters)
{
    edit->ensurePolished();
    // The style picks the mask character, whose width may differ from a letter's, so that
    // character itself is measured.
    const QChar mask(edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edit));
    return CellWidth::edit(edit, QString(characters, mask));
}

int progress(const QProgressBar* bar, const QStringList& formats)
{
    bar->ensurePolished();
    const int frame = bar->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, bar);
    // The text is centred in the bar; a few pixels keep it off the frame.
    return qMax(bar->sizeHint().width(), widest(bar->fontMetrics(), formats) + 2 * frame + 8 + bearing);
}

int checkBox(const QCheckBox* box, const QStringList& texts)
{
    box->ensurePolished();
    const QFontMetrics fm = box->fontMetrics();
    // Takes the box's own text out of its size hint, which leaves the indicator and spacing, then
    // puts the widest text in: a hint of 70 with a text of 50 and a widest of 80 gives 70 - 50 +
    // 80 + 2 = 102.
    return box->sizeHint().width() - fm.horizontalAdvance(box->text()) + widest(fm, texts) + bearing;
}

void holdPlace(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

void pin(const QList<QWidget*>& cells, const TableColumns& columns, int first)
{
    for (int i = 0; i < cells.size(); ++i)
        cells.at(i)->setFixedWidth(columns.width(first + i));
}

} // namespace CellWidth
