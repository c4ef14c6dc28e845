/*
 * Looks for layout faults in a widget tree: texts cut off or run together, widgets overlapping or
 * outside their parent, a window too large for a common screen. check() hands the top widget to a
 * Walk, which tests the window's size and place, then goes down the tree depth first and runs the
 * text, picture and child checks on each widget. The text checks fill in the style option the
 * widget would paint with and ask the widget's own style what room it leaves, then compare that
 * with font metrics. Findings collect in one list, which report() turns into lines of text. The
 * tree must be visible and laid out beforehand, since hidden children are passed over and current
 * geometry is what gets measured.
 */
#include "layoutcheck.h"

#include "itemviewcells.h"
#include "stylesheetpicture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QAbstractSpinBox>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextDocumentFragment>
#include <QTextOption>
#include <QToolButton>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace {

// Only this single character marks a shortened text; three typed full stops do not.
const QChar ellipsis(0x2026);
// A common screen: what a window must fit in when it opens.
const QSize kScreen(1280, 1024);
// Less than this between two labels' texts on one row and they read as one.
const int kLabelGap = 3;

// Child windows are left out because their geometry is in screen coordinates, not their parent's.
// isVisible() also needs every ancestor shown, so below a hidden top no child passes.
bool shown(const QWidget* w)
{
    return !w->isWindow() && w->isVisible() && w->width() > 0 && w->height() > 0;
}

// Qt's composite widgets place their own parts (viewports, scroll bar
// holders, spin box editors); those are Qt's layout, not the program's.
bool internal(const QWidget* w)
{
    // Used only to leave such parts out of the sibling and bounds checks; visit() still goes into
    // them, so the texts inside are measured. A program widget named with this prefix would drop
    // out of those checks as well.
    return w->objectName().startsWith(QLatin1String("qt_"));
}

// A widget opts in through the dynamic property "layoutOverlay"; one that never set it gives an
// invalid variant, which reads as false. The mark excuses overlapping siblings and lying on a
// picture, but the widget must still stay inside its parent and its text is still measured.
bool overlay(const QWidget* w)
{
    return w->property("layoutOverlay").toBool();
}

// The scroll area is the grandparent here: contents are children of the viewport, and the viewport
// is a child of the area. Only direct children of the viewport qualify; widgets deeper in are held
// to their own parent's bounds.
bool inViewport(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    const auto* area = parent ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
    return area && area->viewport() == parent;
}

// Brings labels and tool tips to the same form, so a tip written as HTML can be compared with the
// bare text it repeats.
QString plain(const QString& text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// True when shown is whole with parts left out at its ellipses.
bool elisionOf(const QString& shownText, const QString& whole)
{
    // "Man…ent" splits into "Man" and "ent", which must begin and end the whole: "Management"
    // passes. A text ending in the ellipsis has an empty last part, which matches any ending. A
    // tip that only repeats the shortened text is refused.
    const QStringList parts = shownText.split(ellipsis);
    if (whole == shownText || !whole.startsWith(parts.first()) || !whole.endsWith(parts.last()))
        return false;
    // The parts between two ellipses must occur in order, each after the end of the one before.
    // Taking the earliest match leaves the most room for the parts that follow.
    int from = parts.first().size();
    for (int i = 1; i < parts.size() - 1; ++i) {
        const int at = whole.indexOf(parts.at(i), from);
        if (at < 0)
            return false;
        from = at + parts.at(i).size();
    }
    // The last part may not reuse letters already matched: "aba…aba" does not stand for "ababa",
    // as the end would begin at 2 while the start reaches to 3.
    return whole.size() - parts.last().size() >= from;
}

// The style's own padding around a button's contents, measured on a large
// contents size so that a style's minimum button width does not count.
int stylePadding(const QWidget* w, QStyle::ContentsType type, const QStyleOption& option, int contentHeight)
{
    // A style that answers 2016 px for contents of 2000 has a padding of 16. The option's features
    // must be set before this call, as a style may pad a default or menu button differently.
    const int wide = 2000;
    return w->style()->sizeFromContents(type, &option, QSize(wide, contentHeight), w).width() - wide;
}

// Carries one check from start to end: the top widget, which it does not own, and the findings so
// far. Meant for a single run(), since a second would append to the same list.
class Walk
{
public:
    explicit Walk(const QWidget* top)
        : m_top(top)
    {
    }

    // The window itself comes first, then the tree, so findings stand in the order a reader meets
    // the widgets from the outside in.
    QList<LayoutFinding> run()
    {
        checkWindowSize();
        visit(m_top);
        return m_findings;
    }

private:
    // The top is visited whether shown() holds for it or not; the filter applies to children only,
    // which is what lets a window be the top. A child that fails it takes its whole subtree out of
    // the walk.
    void visit(const QWidget* w)
    {
        checkText(w);
        checkPicture(w);
        checkChildren(w);
        for (const QObject* child : w->children()) {
            const auto* c = qobject_cast<const QWidget*>(child);
            if (c && shown(c))
                visit(c);
        }
    }

    // Builds the name from the widget upwards, prepending each part, and stops after the top so
    // that ancestors above it do not appear. A result looks like
    // "QDialog#login/QWidget/QLabel#title"; a widget without an object name gives its class alone.
    QString path(const QWidget* w) const
    {
        QStringList parts;
        for (const QWidget* at = w; at; at = at->parentWidget()) {
            QString part = QLatin1String(at->metaObject()->className());
            if (!at->objectName().isEmpty())
                part += QLatin1Char('#') + at->objectName();
            parts.prepend(part);
            if (at == m_top)
                break;
        }
        return parts.join(QLatin1Char('/'));
    }

    // The text a widget shows, to tell it from its siblings in a report.
    static QString textOf(const QWidget* w)
    {
        if (const auto* label = qobject_cast<const QLabel*>(w))
            return plain(label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            return button->text();
        if (const auto* combo = qobject_cast<const QComboBox*>(w))
            return combo->currentText();
        if (const auto* box = qobject_cast<const QGroupBox*>(w))
            return box->title();
        return QString();
    }

    // Line breaks in the text become spaces, because report() gives each finding one line. The
    // replacement works on a copy, as replace() changes the string it is called on.
    QString named(const QWidget* w, const QString& text) const
    {
        QString widget = path(w);
        if (!text.isEmpty())
            widget += QStringLiteral(" \"%1\"").arg(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        return widget;
    }

    QString named(const QWidget* w) const
    {
        return named(w, textOf(w));
    }

    // The single place where findings enter the list. The text is passed in rather than read from
    // the widget, since a tab bar, header or view has many texts and the finding concerns one of
    // them.
    void add(const QWidget* w, const QString& text, const QString& problem)
    {
        m_findings.append({ named(w, text), problem });
    }

    // Width and height are judged apart, so one text can give two findings. A needed width of 0
    // switches the width test off, which checkToolButton() uses.
    void tooSmall(const QWidget* w, const QString& text, const QSize& needed, const QSize& room)
    {
        if (needed.width() > room.width())
            add(w, text, QStringLiteral("text needs %1 px wide, has %2").arg(needed.width()).arg(room.width()));
        if (needed.height() > room.height())
            add(w, text, QStringLiteral("text needs %1 px high, has %2").arg(needed.height()).arg(room.height()));
    }

    // For texts whose height checkLine() judges by their ink. A text exactly as wide as its room
    // fits.
    void checkWidth(const QWidget* w, const QString& text, int needed, int has)
    {
        if (needed > has)
            add(w, text, QStringLiteral("text needs %1 px wide, has %2").arg(needed).arg(has));
    }

    // One line of text, centred in room as the styles draw it: its letters
    // must stay inside clip, the rect the widget paints in. Only the ink
    // counts, so a line box a pixel taller than the widget cuts nothing.
    void checkLine(const QWidget* w, const QString& text, const QFontMetrics& metrics, const QRect& room,
                   const QRect& clip)
    {
        // With line breaks the stacked line boxes are compared with the clip's height instead of
        // the ink, and the text's place in room plays no part.
        if (text.contains(QLatin1Char('\n'))) {
            if (metrics.size(Qt::TextShowMnemonic, text).height() > clip.height())
                add(w, text, QStringLiteral("text needs %1 px high, has %2")
                                 .arg(metrics.size(Qt::TextShowMnemonic, text).height()).arg(clip.height()));
            return;
        }
        // The ink rect is relative to the baseline, so its top is normally negative. A text of
        // spaces has no ink and nothing that could be cut.
        const QRect ink = metrics.tightBoundingRect(text);
        if (ink.isEmpty())
            return;
        // Worked example: a widget 15 px high, a font of height 16 and ascent 12, ink from -9 to
        // 2. The baseline lands on 0 + (15 - 16) / 2 + 12 = 12, the letters take rows 3 to 14, and
        // the clip shows 0 to 14: no finding, though the line box is a pixel too tall.
        const int baseline = room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
        const int top = baseline + ink.top();
        const int bottom = baseline + ink.bottom();
        if (top < clip.top() || bottom > clip.bottom())
            add(w, text, QStringLiteral("text is cut vertically: its letters take rows %1..%2, the widget shows %3..%4")
                             .arg(top).arg(bottom).arg(clip.top()).arg(clip.bottom()));
    }

    // A text shortened on purpose must keep the whole of it in the tool tip.
    void checkElided(const QWidget* w, const QString& text, const QString& toolTip)
    {
        if (!text.contains(ellipsis))
            return;
        // A tip may hold the whole of several shortened texts, a line each.
        const QString tip = plain(toolTip);
        QStringList wholes = tip.split(QLatin1Char('\n'));
        // The tip as one piece is a candidate too, for a whole text that has line breaks of its
        // own.
        wholes << tip;
        if (std::none_of(wholes.cbegin(), wholes.cend(), [&](const QString& whole) { return elisionOf(text, whole); }))
            add(w, text, QStringLiteral("text is elided but the tool tip does not hold the whole text"));
    }

    // Finds the method by its exact signature, so it must be known to the meta-object (an
    // invokable or a slot) and take no arguments.
    static bool listsPainted(const QWidget* w)
    {
        return w->metaObject()->indexOfMethod("paintedTexts()") >= 0;
    }

    // Picks one check by the widget's type. The order matters where one type derives from another:
    // QHeaderView is a QAbstractItemView and must be asked for first, or its sections would be
    // measured as cells. A widget of no listed type has no text to check here, but visit() still
    // looks at its children.
    void checkText(const QWidget* w)
    {
        // A widget that lists the text it paints is measured by that list:
        // its own paint may draw another text than its property holds.
        if (listsPainted(w)) {
            checkPainted(w);
            return;
        }
        if (const auto* label = qobject_cast<const QLabel*>(w))
            checkLabel(label);
        else if (const auto* button = qobject_cast<const QPushButton*>(w))
            checkPushButton(button);
        else if (const auto* toolButton = qobject_cast<const QToolButton*>(w))
            checkToolButton(toolButton);
        else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
            checkIndicatorButton(static_cast<const QAbstractButton*>(w));
        else if (const auto* combo = qobject_cast<const QComboBox*>(w))
            checkCombo(combo);
        else if (const auto* tabs = qobject_cast<const QTabBar*>(w))
            checkTabs(tabs);
        else if (const auto* header = qobject_cast<const QHeaderView*>(w))
            checkHeader(header);
        else if (const auto* view = qobject_cast<const QAbstractItemView*>(w))
            checkCells(view);
        else if (const auto* box = qobject_cast<const QGroupBox*>(w))
            checkGroupBox(box);
        else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
            checkSpinBox(spin);
        else if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            checkLineEdit(edit);
    }

    // The rect QLabel lays its text in: contents, margin, then the indent on
    // the side the text is aligned to.
    static QRect labelRoom(const QLabel* label)
    {
        // The margin applies on all four sides, inside the contents rect that already leaves out
        // the frame.
        const int margin = label->margin();
        QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        // A negative indent leaves the choice to QLabel: half the width of an "x" when the label
        // has a frame. Without a frame it stays negative and the block below does nothing.
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0)
            indent = QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('x')) / 2;
        if (indent > 0) {
            // In a right-to-left layout a left-aligned label is drawn on the right, so the side
            // must be resolved before the indent is taken off. Text centred in one direction loses
            // nothing in that direction.
            const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
            if (align & Qt::AlignLeft)
                room.setLeft(room.left() + indent);
            if (align & Qt::AlignRight)
                room.setRight(room.right() - indent);
            if (align & Qt::AlignTop)
                room.setTop(room.top() + indent);
            if (align & Qt::AlignBottom)
                room.setBottom(room.bottom() - indent);
        }
        return room;
    }

    // Decides as QLabel does: automatic format is judged by the text itself, while a label set to
    // plain text shows its tags as letters and must be measured with them.
    static bool richText(const QLabel* label)
    {
        return label->textFormat() == Qt::RichText
               || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    }

    // The size the label's text takes when laid out in room, as QLabel lays it.
    static QSize labelTextSize(const QLabel* label, const QRect& room)
    {
        if (!richText(label) && !label->wordWrap()) {
            // Only a label with a buddy turns "&Name" into an underlined shortcut, where the
            // ampersand takes no width. Without one the ampersand is drawn and has to count.
            const int flags = label->buddy() ? int(Qt::TextShowMnemonic) : 0;
            return QFontMetrics(label->font()).size(flags, label->text());
        }
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        // A text document brings a margin of its own, which would make the text seem larger than
        // the label draws it.
        doc.setDocumentMargin(0);
        QTextOption option = doc.defaultTextOption();
        // Without word wrap, lines break only where the text says so, which gives the natural
        // width to compare with the room.
        option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
        doc.setDefaultTextOption(option);
        if (richText(label))
            doc.setHtml(label->text());
        else
            doc.setPlainText(label->text());
        // The wrap width must be set before the size is read below: a narrower room means more
        // lines, and so a greater height.
        if (label->wordWrap())
            doc.setTextWidth(room.width());
        // A word longer than the line stays whole and runs past it; the
        // lines' own text widths show it (a wrapped line's trailing space
        // hangs and does not count).
        const int height = doc.size().toSize().height(); // lays the document out
        // Takes the widest line over the paragraphs, in fractions of a pixel.
        qreal width = 0;
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            const QString text = block.text();
            for (int i = 0; layout && i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                int end = line.textStart() + line.textLength();
                while (end > line.textStart() && text.at(end - 1).isSpace())
                    --end;
                width = qMax(width, layout->position().x() + line.cursorToX(end));
            }
        }
        // Rounded up, so a line of 80.2 px needs 81 and does not pass in 80.
        return QSize(qCeil(width), height);
    }

    // Wrapped or rich text is compared as a laid-out block in both directions. A single plain line
    // is compared by its width and by where its letters fall, which is more lenient in height.
    void checkLabel(const QLabel* label)
    {
        if (label->text().isEmpty())
            return;
        const QString text = richText(label) ? plain(label->text()) : label->text();
        const QRect room = labelRoom(label);
        const QSize needed = labelTextSize(label, room);
        if (richText(label) || label->wordWrap()) {
            tooSmall(label, text, needed, room.size());
        } else {
            checkWidth(label, text, needed.width(), room.width());
            const QRect line = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                                   QSize(room.width(), needed.height()), room);
            checkLine(label, text, QFontMetrics(label->font()), line, label->rect());
        }
        checkElided(label, text, label->toolTip());
    }

    // The part that push buttons, check boxes and radio buttons share. initFrom() takes over rect,
    // state, direction and font metrics from the widget; the caller adds features before asking
    // the style.
    static QStyleOptionButton buttonOption(const QAbstractButton* button)
    {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        return option;
    }

    // Adds up what the button would need and compares it with its full width: a text of 60 px, an
    // icon of 16 with its gap of 4 and a padding of 16 need 96, so a button of 90 gives a finding.
    void checkPushButton(const QPushButton* button)
    {
        const QString text = button->text();
        if (text.isEmpty())
            return;
        QStyleOptionButton option = buttonOption(button);
        if (button->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (button->menu())
            option.features |= QStyleOptionButton::HasMenu;
        // Default and auto-default buttons may get a wider frame from the style, so these flags
        // have to be in the option before stylePadding() measures.
        if (button->autoDefault() || button->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (button->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        const QFontMetrics metrics(button->font());
        QSize content = metrics.size(Qt::TextShowMnemonic, text);
        if (!option.icon.isNull()) {
            // QPushButton keeps 4 px between icon and text.
            content.rwidth() += option.iconSize.width() + 4;
            content.setHeight(qMax(content.height(), option.iconSize.height()));
        }
        // The menu arrow shares the line with the text and takes its width from it.
        if (button->menu())
            content.rwidth() += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
        const int width = content.width() + stylePadding(button, QStyle::CT_PushButton, option, content.height());
        // Used for the vertical place of the line only; the width is already judged against the
        // whole button.
        const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        checkWidth(button, text, width, button->width());
        checkLine(button, text, metrics, inside, button->rect());
        checkElided(button, text, button->toolTip());
    }

    void checkToolButton(const QToolButton* button)
    {
        QStyleOptionToolButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        option.arrowType = button->arrowType();
        option.toolButtonStyle = button->toolButtonStyle();
        // The "follow style" value names no arrangement, so it is resolved through the style hint
        // first. Otherwise an icon-only button would be measured for a text it never draws.
        if (option.toolButtonStyle == Qt::ToolButtonFollowStyle)
            option.toolButtonStyle = Qt::ToolButtonStyle(button->style()->styleHint(QStyle::SH_ToolButtonStyle, &option, button));
        if (option.text.isEmpty() || option.toolButtonStyle == Qt::ToolButtonIconOnly)
            return;
        option.subControls = QStyle::SC_ToolButton;
        if (button->popupMode() == QToolButton::MenuButtonPopup) {
            option.subControls |= QStyle::SC_ToolButtonMenu;
            option.features |= QStyleOptionToolButton::MenuButtonPopup;
        }
        // As QToolButton sizes itself: a space either side of the text, 4 px
        // between icon and text.
        const QFontMetrics metrics(button->font());
        // With a text of 40 px, a space of 4 and an icon of 16, the text takes 48. Beside the icon
        // the contents are 16 + 4 + 48 = 68 wide; under it they are 48 wide, and the heights add
        // up instead.
        QSize text = metrics.size(Qt::TextShowMnemonic, option.text);
        text.rwidth() += 2 * metrics.horizontalAdvance(QLatin1Char(' '));
        QSize content = text;
        const bool icon = !option.icon.isNull() && option.toolButtonStyle != Qt::ToolButtonTextOnly;
        if (icon && option.toolButtonStyle == Qt::ToolButtonTextUnderIcon)
            content = QSize(qMax(text.width(), option.iconSize.width()), option.iconSize.height() + 4 + text.height());
        else if (icon)
            content = QSize(option.iconSize.width() + 4 + text.width(), qMax(text.height(), option.iconSize.height()));
        // In this mode the menu has a section of its own at the button's side, which the text
        // cannot use.
        if (button->popupMode() == QToolButton::MenuButtonPopup)
            content.rwidth() += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
        const int width = content.width() + stylePadding(button, QStyle::CT_ToolButton, option, content.height());
        checkWidth(button, option.text, width, button->width());
        // A text under its icon is not centred in the button, so checkLine() would look at the
        // wrong rows. The height of the whole stack is compared instead, with the width given as 0
        // because it was checked above.
        if (icon && option.toolButtonStyle == Qt::ToolButtonTextUnderIcon)
            tooSmall(button, option.text, QSize(0, content.height()), button->size());
        else
            checkLine(button, option.text, metrics, button->rect(), button->rect());
        checkElided(button, option.text, button->toolTip());
    }

    // The style's contents rect already leaves out the box or circle and its spacing, so the text
    // is compared with that rect directly and no padding is added. Check box and radio button ask
    // for different rects.
    void checkIndicatorButton(const QAbstractButton* button)
    {
        const QString text = button->text();
        if (text.isEmpty())
            return;
        QStyleOptionButton option = buttonOption(button);
        const bool radio = qobject_cast<const QRadioButton*>(button);
        const QRect room = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
        const QFontMetrics metrics(button->font());
        int width = metrics.size(Qt::TextShowMnemonic, text).width();
        if (!option.icon.isNull())
            width += option.iconSize.width() + 4; // the style's gap after the icon
        checkWidth(button, text, width, room.width());
        checkLine(button, text, metrics, room, button->rect());
        checkElided(button, text, button->toolTip());
    }

    // Measures the text now chosen, not the other entries of the list, so a longer entry is only
    // noticed when it is the current one.
    void checkCombo(const QComboBox* combo)
    {
        const QString text = combo->currentText();
        if (text.isEmpty())
            return;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.currentText = text;
        option.currentIcon = combo->itemIcon(combo->currentIndex());
        option.iconSize = combo->iconSize();
        option.subControls = QStyle::SC_All;
        QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        // A box with a style sheet of its own draws the sheet's arrow but its
        // text where the plain style puts it: the text has what both leave.
        if (combo->style() != QApplication::style()) {
            // No widget is passed, so the application's style answers from the option alone.
            const QRect plainField = QApplication::style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, nullptr);
            const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
            // For example a sheet's field of 4 to 95, a plain field of 3 to 90 and an arrow that
            // starts at 85: the overlap is 4 to 90, the arrow cuts it to 84, and 81 px remain.
            field = field.intersected(plainField);
            if (arrow.isValid())
                field.setRight(qMin(field.right(), arrow.left() - 1));
        }
        const QFontMetrics metrics(combo->font());
        // The label is drawn 1 px in from each side of the field, an editor 2 px.
        int width = metrics.horizontalAdvance(text) + (combo->isEditable() ? 4 : 2);
        if (!option.currentIcon.isNull())
            width += option.iconSize.width() + 4;
        checkWidth(combo, text, width, field.width());
        // An editable box draws its text in an editor that clips at the field; a fixed one paints
        // it as part of the box, so its letters may use the box's full height.
        checkLine(combo, text, metrics, field, combo->isEditable() ? field : combo->rect());
        checkElided(combo, text, combo->toolTip());
    }

    // A spin box or date edit scrolls a value longer than its field: the
    // user sees ":026-12-13" for "2026-12-13".
    void checkSpinBox(const QAbstractSpinBox* spin)
    {
        // The editor is looked up as a child because QAbstractSpinBox gives access to it only to
        // subclasses. The text is the spin box's own, so a prefix or suffix counts too.
        const auto* edit = spin->findChild<const QLineEdit*>();
        const QString text = spin->text();
        if (!edit || text.isEmpty())
            return;
        QStyleOptionFrame option;
        option.initFrom(edit);
        // initFrom() does not know the frame, and the style takes the contents rect from this
        // width. With a wrong value the room would be off on both sides.
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QMargins margins = edit->textMargins();
        const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(margins);
        // QLineEdit keeps 2 px either side of its text, and a pixel for the cursor.
        const QFontMetrics metrics(edit->font());
        // A value of 60 px therefore needs 65. The finding names the spin box, not its inner
        // editor.
        checkWidth(spin, text, metrics.horizontalAdvance(text) + 2 * 2 + 1, room.width());
    }

    // A text field too narrow for its text shows a part of it: the start
    // must show (a user reads a name or path from its start), or the whole
    // text must be its tool tip. Read-only fields are no exception.
    void checkLineEdit(const QLineEdit* edit)
    {
        // Spin boxes and editable combo boxes measure their own editors.
        const QWidget* owner = edit->parentWidget();
        // Both casts give null for a missing parent, so an edit that is itself the top is checked
        // like any other.
        if (qobject_cast<const QAbstractSpinBox*>(owner) || qobject_cast<const QComboBox*>(owner))
            return;
        // A masked field has no words to read, and keeps its text out of tips.
        if (edit->echoMode() != QLineEdit::Normal)
            return;
        const QString text = edit->displayText();
        if (text.isEmpty())
            return;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
        const QFontMetrics metrics(edit->font());
        // QLineEdit keeps 2 px either side of its text, and a pixel for the cursor.
        const int line = room.width() - 2 * 2;
        // The cursor's pixel counts as needed width here, while the side gaps were taken off the
        // line above.
        const int needed = metrics.horizontalAdvance(text) + 1;
        if (needed <= line)
            return;
        // The tip must equal the full text; a tip that merely explains the field does not excuse
        // it.
        if (plain(edit->toolTip()) == edit->text())
            return;
        // The field scrolls its cursor into view: a cursor beyond the line,
        // or a first letter not at the line's start, leaves the start unseen.
        const int cursorAt = metrics.horizontalAdvance(text.left(edit->cursorPosition()));
        // With a line of 100 px and a cursor after 180 px of text, the start has scrolled away;
        // with the cursor at 0 it shows and nothing is reported. setText() leaves the cursor at
        // the end, so a long value needs its cursor moved back. The second test asks which letter
        // lies at the line's first pixels: any position above 0 means scrolled. cursorPositionAt()
        // is not const, hence the cast.
        const bool startHidden = cursorAt >= line
                                 || const_cast<QLineEdit*>(edit)->cursorPositionAt(QPoint(room.left() + 2 + 1, room.center().y())) > 0;
        if (startHidden)
            add(edit, text, QStringLiteral("the start of its text is scrolled out of view (text needs %1 px wide, has %2), "
                                           "and its tool tip does not hold it").arg(needed).arg(line));
    }

    // A widget that paints text of its own says what and where through an
    // invokable paintedTexts(): a list of maps with "text", "rect", "font"
    // and "flags" (the QPainter::drawText flags). Each must fit its rect and
    // the widget, and no two may cover each other.
    void checkPainted(const QWidget* w)
    {
        QVariantList texts;
        // The direct connection runs the method before the call returns, so the list is filled
        // when the loop starts. A method with another return type makes the call fail, and the
        // widget is then left unmeasured.
        if (!QMetaObject::invokeMethod(const_cast<QWidget*>(w), "paintedTexts", Qt::DirectConnection,
                                       Q_RETURN_ARG(QVariantList, texts)))
            return;
        QList<QPair<QString, QRect>> drawn;
        for (const QVariant& entry : qAsConst(texts)) {
            const QVariantMap map = entry.toMap();
            const QString text = map.value(QStringLiteral("text")).toString();
            const QRect rect = map.value(QStringLiteral("rect")).toRect();
            const QFont font = qvariant_cast<QFont>(map.value(QStringLiteral("font")));
            const int flags = map.value(QStringLiteral("flags")).toInt();
            // An entry without text or area draws nothing that could be cut.
            if (text.isEmpty() || rect.isEmpty())
                continue;
            // Lays the text out in its rect with the given alignment and wrapping. The result is a
            // placed rect, which may stick out on either side, and not just a size.
            const QRect needed = QFontMetrics(font).boundingRect(rect, flags, text);
            const QRect room = rect.intersected(w->rect());
            // The edges are tested as well as the width, since a short text can still lie outside.
            // In a widget 100 px wide, a text of 30 aligned right in a rect of 60 to 119 takes 90
            // to 119: less than the 40 px of room, yet cut at 99.
            if (needed.width() > room.width() || needed.left() < room.left() || needed.right() > room.right())
                add(w, text, QStringLiteral("painted text needs %1 px wide (%2..%3), has %4 (%5..%6)")
                                 .arg(needed.width()).arg(needed.left()).arg(needed.right())
                                 .arg(room.width()).arg(room.left()).arg(room.right()));
            if (needed.height() > room.height() || needed.top() < room.top() || needed.bottom() > room.bottom())
                add(w, text, QStringLiteral("painted text needs %1 px high (%2..%3), has %4 (%5..%6)")
                                 .arg(needed.height()).arg(needed.top()).arg(needed.bottom())
                                 .arg(room.height()).arg(room.top()).arg(room.bottom()));
            checkElided(w, text, w->toolTip());
            // Compares with the entries before this one, so each pair is met once. The places the
            // texts really take are compared, not the rects they were given: those may overlap as
            // long as the letters' boxes do not.
            for (const auto& other : qAsConst(drawn)) {
                if (other.second.intersects(needed))
                    add(w, text, QStringLiteral("painted text covers the painted \"%1\"").arg(other.first));
            }
            drawn.append({ text, needed });
        }
    }

    void checkTabs(const QTabBar* bar)
    {
        const QFontMetrics metrics(bar->font());
        // Tabs at the left or right side turn their text by a quarter, so its length runs along
        // the room's height.
        const bool vertical = bar->shape() == QTabBar::RoundedWest || bar->shape() == QTabBar::RoundedEast
                              || bar->shape() == QTabBar::TriangularWest || bar->shape() == QTabBar::TriangularEast;
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            const QString text = bar->tabText(i);
            QStyleOptionTab option;
            option.initFrom(bar);
            // Must follow initFrom(), which sets the rect of the whole bar; the style needs that
            // of the one tab.
            option.rect = bar->tabRect(i);
            option.text = text;
            option.icon = bar->tabIcon(i);
            option.iconSize = bar->iconSize();
            option.shape = bar->shape();
            option.documentMode = bar->documentMode();
            // Buttons on a tab, such as a close button, narrow the text's rect, but only if the
            // option carries their size.
            if (const QWidget* left = bar->tabButton(i, QTabBar::LeftSide))
                option.leftButtonSize = left->size();
            if (const QWidget* right = bar->tabButton(i, QTabBar::RightSide))
                option.rightButtonSize = right->size();
            // A tab scrolled out or partly past the bar's end is reported as such and its text is
            // not measured: the user does not see it whole either way.
            if (!bar->rect().contains(option.rect)) {
                add(bar, text, QStringLiteral("tab %1 does not show in the bar").arg(i));
                continue;
            }
            if (text.isEmpty())
                continue;
            const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
            const int needed = metrics.size(Qt::TextShowMnemonic, text).width();
            const int has = vertical ? room.height() : room.width();
            // A bar that elides is accepted when the tab's tip is exactly its text; a bar that
            // does not elide must have the room.
            const bool elidedWithTip = bar->elideMode() != Qt::ElideNone && plain(bar->tabToolTip(i)) == text;
            if (needed > has && !elidedWithTip)
                add(bar, text, QStringLiteral("tab %1 text needs %2 px, has %3").arg(i).arg(needed).arg(has));
        }
    }

    void checkHeader(const QHeaderView* header)
    {
        const QAbstractItemModel* model = header->model();
        if (!model)
            return;
        const Qt::Orientation orientation = header->orientation();
        for (int visual = 0; visual < header->count(); ++visual) {
            // Sections may have been moved, so the position on screen and the model's number can
            // differ. The model, the sizes and the findings go by the logical number.
            const int logical = header->logicalIndex(visual);
            if (header->isSectionHidden(logical))
                continue;
            const QString text = model->headerData(logical, orientation, Qt::DisplayRole).toString();
            const int size = header->sectionSize(logical);
            // Columns the user or the header can resize must show whole when the window opens.
            // Rows are exempt, since a table normally scrolls down, and so are columns of fixed
            // size.
            if (orientation == Qt::Horizontal && header->sectionResizeMode(logical) != QHeaderView::Fixed) {
                const int at = header->sectionViewportPosition(logical);
                // In a viewport of 400 px, a column at 350 with a width of 60 ends at 410 and is
                // reported; one that ends at exactly 400 shows whole. A column without a text is
                // tested too, as the empty text is skipped only afterwards.
                if (at < 0 || at + size > header->viewport()->width())
                    add(header, text, QStringLiteral("column %1 does not show at the opened size (%2..%3 of %4 px)")
                                          .arg(logical).arg(at).arg(at + size).arg(header->viewport()->width()));
            }
            if (text.isEmpty())
                continue;
            QStyleOptionHeader option;
            option.initFrom(header);
            option.section = logical;
            option.orientation = orientation;
            option.text = text;
            option.icon = qvariant_cast<QIcon>(model->headerData(logical, orientation, Qt::DecorationRole));
            const QVariant font = model->headerData(logical, orientation, Qt::FontRole);
            // A model's font may set only some attributes, such as bold; resolve() takes the rest
            // from the header's font. These metrics serve both the style's size and checkLine()
            // below.
            if (font.canConvert<QFont>())
                option.fontMetrics = QFontMetrics(qvariant_cast<QFont>(font).resolve(header->font()));
            // The arrow takes room beside the text, so only the sorted section gets it. Ascending
            // maps to SortDown as in QHeaderView itself.
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == logical)
                option.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                                          : QStyleOptionHeader::SortUp;
            // The style works this out from the option (text, icon, arrow and its margins) and the
            // contents size is left empty. The result is therefore compared with the whole
            // section, not with an inner rect.
            const QSize needed = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
            const QRect room = orientation == Qt::Horizontal ? QRect(0, 0, size, header->height())
                                                             : QRect(0, 0, header->width(), size);
            const QString tip = plain(model->headerData(logical, orientation, Qt::ToolTipRole).toString());
            // The header elides a text it cannot hold; that is fine only with the whole text as tip.
            if (tip != text)
                checkWidth(header, text, needed.width(), room.width());
            checkLine(header, text, option.fontMetrics, room, room);
            checkNeedlessBreak(header, option, text, room.width());
        }
    }

    // A header text broken onto lines where one line has room, leaving a
    // Chinese character alone on its line: a word of two stands one above
    // the other ("预" over "录").
    void checkNeedlessBreak(const QHeaderView* header, QStyleOptionHeader option, const QString& text, int room)
    {
        // One line of a single character from U+2E80 up is enough, after spaces around it are
        // trimmed. A lone Latin letter or digit does not count.
        const QStringList lines = text.split(QLatin1Char('\n'));
        const bool lone = lines.size() > 1 && std::any_of(lines.cbegin(), lines.cend(), [](const QString& line) {
            const QString word = line.trimmed();
            return word.size() == 1 && word.at(0).unicode() >= 0x2E80;
        });
        if (!lone)
            return;
        // The lines are joined without a space, as Chinese is written: "预" and "录" are measured as
        // "预录". If that needs 44 px and the section has 80, the break is reported. The option came
        // by value, so the caller's text stays as it was.
        option.text = lines.join(QString());
        const int needed = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
        if (needed <= room)
            add(header, text, QStringLiteral("text is broken onto lines though one line has room (%1 px of %2)")
                                  .arg(needed).arg(room));
    }

    // ItemViewCells does the measuring; here each cut cell becomes a finding on the view. The kind
    // of cut picks the wording: a cell with needed 210x48 and room 90x30, marked vertical, is told
    // that its lines take 48 px at 90 px wide and have 30.
    void checkCells(const QAbstractItemView* view)
    {
        for (const CutCell& cell : ItemViewCells::cut(view)) {
            const QString where = QStringLiteral("cell %1,%2 ").arg(cell.row).arg(cell.column);
            const QString unless = QStringLiteral(", and its tool tip does not hold it");
            if (cell.vertical)
                add(view, cell.text, where + QStringLiteral("text's lines take %1 px high at %2 px wide, has %3 px high (on one line it needs %4 px wide)")
                                             .arg(cell.needed.height()).arg(cell.room.width()).arg(cell.room.height())
                                             .arg(cell.needed.width()) + unless);
            else
                add(view, cell.text, where + QStringLiteral("text needs %1 px wide, has %2")
                                             .arg(cell.needed.width()).arg(cell.room.width()) + unless);
        }
    }

    // A window larger than a common screen (1280 x 1024) opens with part of
    // it out of reach there.
    void checkWindowSize()
    {
        // A panel checked on its own has no place on a screen, so only real windows are judged.
        if (!m_top->isWindow())
            return;
        // Its own size: the frame a window manager adds varies with the desktop.
        const QSize size = m_top->size();
        // Exactly 1280x1024 still passes. A window too large is reported once, and its place is
        // not tested, because that could only repeat the same trouble.
        if (size.width() > kScreen.width() || size.height() > kScreen.height()) {
            add(m_top, QString(), QStringLiteral("window opens %1x%2 px, larger than a %3x%4 screen")
                                      .arg(size.width()).arg(size.height())
                                      .arg(kScreen.width()).arg(kScreen.height()));
            return;
        }
        // On a smaller screen it must lie wholly on it, its buttons with it;
        // the offscreen platform's screen is nobody's.
        const QScreen* screen = m_top->screen();
        if (!screen || QGuiApplication::platformName() == QLatin1String("offscreen"))
            return;
        // The available area leaves out what the desktop reserves, such as a task bar.
        const QRect room = screen->availableGeometry();
        // The origin is mapped from the contents, so place and size both leave out the window
        // frame and match each other.
        const QRect placed(m_top->mapToGlobal(QPoint(0, 0)), size);
        if (!room.contains(placed))
            add(m_top, QString(), QStringLiteral("window lies at %1,%2 %3x%4 px, not wholly on the %5x%6 screen")
                                      .arg(placed.x()).arg(placed.y()).arg(size.width()).arg(size.height())
                                      .arg(room.width()).arg(room.height()));
    }

    void checkGroupBox(const QGroupBox* box)
    {
        if (box->title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        // The check box shares the title's line and shifts the title, so it must be known before
        // the style places the label.
        if (box->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (box->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        // The style sizes this rect to the title, not to the box: a title on 8 to 207 in a box 150
        // px wide runs out of it and is reported as needing 208.
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        if (!box->rect().contains(title))
            add(box, box->title(), QStringLiteral("title needs %1 px wide, the box has %2").arg(title.right() + 1).arg(box->width()));
    }

    // A style sheet's picture behind a widget: text drawn on it, or a child
    // lying on it, covers it.
    void checkPicture(const QWidget* w)
    {
        // An empty rect means there is no picture to cover, which ends the check.
        const QRect picture = StyleSheetPicture::area(w);
        if (picture.isEmpty())
            return;
        if (const auto* label = qobject_cast<const QLabel*>(w); label && !label->text().isEmpty()) {
            const QRect room = labelRoom(label);
            // Limited to the room, because what runs past it is checkLabel()'s finding; here only
            // the place the text can take counts.
            const QSize size = labelTextSize(label, room).boundedTo(room.size());
            const QRect text = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, room);
            if (text.intersects(picture))
                add(w, richText(label) ? plain(label->text()) : label->text(),
                    QStringLiteral("text is drawn on the style sheet's picture"));
        }
        // Only direct children are compared, as their geometry is in this widget's coordinates,
        // the same the picture is compared in. Deeper ones lie within a child or are reported as
        // outside it.
        for (const QObject* child : w->children()) {
            const auto* c = qobject_cast<const QWidget*>(child);
            if (c && shown(c) && !overlay(c) && c->geometry().intersects(picture))
                add(c, textOf(c), QStringLiteral("lies on the style sheet's picture of %1").arg(path(w)));
        }
    }

    // Tests each child against the parent's rect and each pair of children once, with j starting
    // after i. Children are taken in the parent's order, so a finding names the earlier one and
    // mentions the later.
    void checkChildren(const QWidget* parent)
    {
        QList<const QWidget*> children;
        for (const QObject* child : parent->children()) {
            const auto* c = qobject_cast<const QWidget*>(child);
            if (c && shown(c) && !internal(c))
                children.append(c);
        }
        for (int i = 0; i < children.size(); ++i) {
            const QWidget* a = children.at(i);
            // Scrolled contents may run past the viewport: the user scrolls to them.
            if (!inViewport(a) && !parent->rect().contains(a->geometry())) {
                const QRect g = a->geometry();
                add(a, textOf(a), QStringLiteral("lies outside its parent (%1,%2 %3x%4 in %5x%6)")
                                      .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                                      .arg(parent->width()).arg(parent->height()));
            }
            for (int j = i + 1; j < children.size(); ++j) {
                const QWidget* b = children.at(j);
                // An overlay on either side excuses the pair, and the gap between their texts is
                // not looked at either.
                if (overlay(a) || overlay(b))
                    continue;
                // Widgets that only touch do not intersect: 0 to 49 and 50 to 99 are neighbours.
                // Two labels that pass may still have texts too close to each other, which
                // checkGap() looks at.
                if (a->geometry().intersects(b->geometry()))
                    add(a, textOf(a), QStringLiteral("overlaps its sibling %1").arg(named(b)));
                else
                    checkGap(a, b);
            }
        }
    }

    // Where a label's text lies, in its parent's coordinates.
    static QRect labelText(const QLabel* label)
    {
        // Works out the rect in the label and then moves it by the label's position, so the texts
        // of two siblings can be compared. The bound to the room keeps a cut text from reaching
        // into its neighbour.
        const QRect room = labelRoom(label);
        const QSize size = labelTextSize(label, room).boundedTo(room.size());
        return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, room)
            .translated(label->pos());
    }

    // Two labels of one row whose texts meet read as one word
    // ("ModelChannelsIP"): between them must be at least a gap.
    void checkGap(const QWidget* a, const QWidget* b)
    {
        const auto* left = qobject_cast<const QLabel*>(a);
        const auto* right = qobject_cast<const QLabel*>(b);
        if (!left || !right || left->text().isEmpty() || right->text().isEmpty())
            return;
        QRect one = labelText(left);
        QRect two = labelText(right);
        // Counts the pixel rows both texts use: rows 0 to 15 and 10 to 25 share 15 - 10 + 1 = 6,
        // less than half of 16, so they are not on one row. Texts apart from each other give zero
        // or less.
        const int rowShared = qMin(one.bottom(), two.bottom()) - qMax(one.top(), two.top()) + 1;
        if (rowShared < qMin(one.height(), two.height()) / 2)
            return;
        // Children come in no set order from left to right, so rects and labels are swapped
        // together; otherwise the message would name the wrong one.
        if (one.left() > two.left()) {
            std::swap(one, two);
            std::swap(left, right);
        }
        // Counts the free pixels between them: a text that ends at 49 and one that begins at 52
        // have 2, which is below the limit of 3.
        const int gap = two.left() - one.right() - 1;
        if (gap < kLabelGap)
            add(left, textOf(left), QStringLiteral("its text and the text of %1 on the same row have %2 px between them, "
                                                   "they read as one").arg(named(right)).arg(qMax(gap, 0)));
    }

    // Borrowed: the widget must outlive the walk. It also marks where path() stops.
    const QWidget* m_top;
    QList<LayoutFinding> m_findings;
};

} // namespace

// Each call uses a Walk of its own, so findings never carry over from one window to the next. The
// top is dereferenced at once and must not be null.
QList<LayoutFinding> LayoutCheck::check(const QWidget* top)
{
    return Walk(top).run();
}

// Gives one line per finding, such as: Login [de_DE]: QDialog/QLabel#name "Name": text needs 80 px
// wide, has 70. The four values go into a single arg() call, so a "%1" inside a widget's text is
// not taken for a placeholder. No findings give an empty string.
QString LayoutCheck::report(const QString& window, const QString& language, const QList<LayoutFinding>& findings)
{
    QStringList lines;
    for (const LayoutFinding& finding : findings)
        lines << QStringLiteral("%1 [%2]: %3: %4").arg(window, language, finding.widget, finding.problem);
    return lines.join(QLatin1Char('\n'));
}
