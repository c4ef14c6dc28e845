/*
 * Paints the credential and check cells of a table from the row's state, which it reads from the
 * model through StateRole. Three hidden widgets serve as patterns for style, font and size, so
 * painting, size hints and mouse hits need no widgets per row. Where the button lies comes from
 * goRect alone; painting, the status offset, the size hint and the click test all use it and so
 * agree. A real line edit exists only while a credential cell is being edited, and its text goes
 * back through the model's EditRole. A click on the drawn button leaves as goClicked.
 */
#include "founddevicedelegate.h"

#include "autotablemodel.h"
#include "cellwidth.h"
#include "deviceoperation.h"
#include "textcapvalidator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

namespace {

// Beside the wrong-credentials text, from the program's folder as the style sheet's pictures.
const char* const errorPictureFile = "/Skin/Management/Main/error.png";

// An index without state data gives 0, as an invalid QVariant converts to 0.
int stateOf(const QModelIndex& index)
{
    return index.data(CAutoTableModel::StateRole).toInt();
}

} // namespace

FoundDeviceDelegate::FoundDeviceDelegate(QWidget* host)
    : QStyledItemDelegate(host)
    , m_host(host)
    , m_error(QCoreApplication::applicationDirPath() + QLatin1String(errorPictureFile))
{
    // The patterns are children of the host, so its style sheet reaches them and they are deleted
    // with it. The object names let selectors written for these names match.
    m_userLook = new QLineEdit(host);
    m_userLook->setObjectName(QStringLiteral("edtUsername"));
    m_passwordLook = new QLineEdit(host);
    m_passwordLook->setObjectName(QStringLiteral("edtPassword"));
    m_passwordLook->setEchoMode(QLineEdit::Password);
    m_goLook = new QPushButton(CAutoTableModel::goText(), host);
    m_goLook->setObjectName(QStringLiteral("btnCheck"));
    for (QWidget* look : std::initializer_list<QWidget*> { m_userLook, m_passwordLook, m_goLook }) {
        // Without an explicit hide, a child made before its parent is shown would appear together
        // with it.
        look->hide();
        look->setFocusPolicy(Qt::NoFocus);
    }
}

bool FoundDeviceDelegate::showsFields(int state)
{
    return state == CAutoTableModel::Verifying || state == CAutoTableModel::NeedsCredentials
           || state == CAutoTableModel::CheckingTyped || state == CAutoTableModel::WrongCredentials;
}

// A part of the states in showsFields: while Verifying or CheckingTyped the button is drawn, but
// greyed and deaf to clicks.
bool FoundDeviceDelegate::goEnabled(int state)
{
    return state == CAutoTableModel::NeedsCredentials || state == CAutoTableModel::WrongCredentials;
}

int FoundDeviceDelegate::rowHeight() const
{
    // Hidden widgets are not polished by being shown, so the style sheet is applied here before
    // their size hints are read.
    m_userLook->ensurePolished();
    m_goLook->ensurePolished();
    const int text = m_host->fontMetrics().height() + 4;
    // The tallest of the three counts: a text of 20, a field of 24 and a button of 23 give rows of
    // 24.
    return qMax(text, qMax(m_userLook->sizeHint().height(), m_goLook->sizeHint().height()));
}

// Expects one of the two credential columns; whatever is not UserColumn is measured as a password.
int FoundDeviceDelegate::fieldWidth(int column) const
{
    return column == CAutoTableModel::UserColumn ? CellWidth::editChars(m_userLook, 10)
                                                 : CellWidth::editMasked(m_passwordLook, 8);
}

QRect FoundDeviceDelegate::goRect(const QRect& cell) const
{
    // As wide as its text and the style's padding need, without the style's
    // least button width: a row has little room.
    m_goLook->ensurePolished();
    QStyleOptionButton option;
    option.initFrom(m_goLook);
    option.text = m_goLook->text();
    const QSize text = m_goLook->fontMetrics().size(Qt::TextShowMnemonic, option.text);
    const int wide = 2000;
    // Contents 2000 pixels wide are far beyond a style's least button width, so what the style
    // adds to them is padding alone. If it answers 2016, the padding is 16, and a text of 20 makes
    // the button 36 wide.
    const int padding
        = m_goLook->style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(wide, text.height()), m_goLook).width()
          - wide;
    // The width does not depend on the cell, so callers that need only the width may pass an empty
    // rectangle.
    return QRect(cell.left(), cell.top(), text.width() + padding, cell.height());
}

// The base class calls this from both its paint and its sizeHint, so what is changed here holds
// for drawing and measuring alike.
void FoundDeviceDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const int column = index.column();
    if (column == CAutoTableModel::UserColumn || column == CAutoTableModel::PasswordColumn) {
        // Their text is the field's.
        option->features &= ~QStyleOptionViewItem::HasDisplay;
        option->text.clear();
    } else if (column == CAutoTableModel::CheckColumn) {
        // The status stands right of "Go", where "Go" is drawn.
        if (showsFields(stateOf(index)))
            option->rect.setLeft(goRect(option->rect).right() + 1);
        // A picture file that could not be loaded leaves m_error null; the status then shows as
        // text only, without an empty gap for the icon.
        if (stateOf(index) == CAutoTableModel::WrongCredentials && !m_error.isNull()) {
            option->features |= QStyleOptionViewItem::HasDecoration;
            option->icon = QIcon(m_error);
            option->decorationSize = m_error.size();
        }
    }
}

void FoundDeviceDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int column = index.column();
    const int state = stateOf(index);
    if (column == CAutoTableModel::UserColumn || column == CAutoTableModel::PasswordColumn) {
        // In the other states the cell stays blank, without even the base class's background.
        if (!showsFields(state))
            return;
        QString text = index.data(Qt::EditRole).toString();
        if (column == CAutoTableModel::PasswordColumn) {
            const QChar mask(m_passwordLook->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr,
                                                                m_passwordLook));
            // One mask character for each character of the text, so "abcd" is drawn as four; the
            // password itself does not reach the painter.
            text = QString(text.size(), mask);
        }
        paintField(painter, option.rect, text, index.flags() & Qt::ItemIsEnabled);
        return;
    }
    if (column == CAutoTableModel::CheckColumn) {
        QStyleOptionViewItem status = option;
        if (showsFields(state)) {
            paintGo(painter, goRect(option.rect), goEnabled(state), option.state & QStyle::State_HasFocus);
            // The keyboard's place is "Go", not the status beside it.
            status.state &= ~QStyle::State_HasFocus;
        }
        // Handed the whole cell on purpose: the base paint calls initStyleOption, which moves the
        // status right of the button. Moving it here as well would shift it twice.
        QStyledItemDelegate::paint(painter, status, index);
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
}

// Draws both kinds of field with the user-name pattern; a password has to arrive already masked.
void FoundDeviceDelegate::paintField(QPainter* painter, const QRect& rect, const QString& text, bool enabled) const
{
    QLineEdit* look = m_userLook;
    QStyleOptionFrame frame;
    frame.initFrom(look);
    frame.rect = rect;
    frame.lineWidth = look->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, look);
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    // initFrom copies the state of the hidden pattern, which says nothing about this cell, so
    // focus and hover are taken out.
    frame.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (!enabled)
        frame.state &= ~QStyle::State_Enabled;
    // Set by hand, so that the colours follow the cell and do not change when the window loses
    // activation.
    frame.palette.setCurrentColorGroup(enabled ? QPalette::Active : QPalette::Disabled);
    look->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, painter, look);
    if (text.isEmpty())
        return;
    // As a line edit lays out its text: inside its contents, 2 px in.
    const QRect inside = look->style()->subElementRect(QStyle::SE_LineEditContents, &frame, look).adjusted(2, 0, -2, 0);
    // The painter is shared with the cells drawn after this one; without save and restore the
    // clip, font and pen would carry over to them.
    painter->save();
    painter->setClipRect(inside);
    painter->setFont(look->font());
    painter->setPen(frame.palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter->drawText(inside, int(Qt::AlignLeft | Qt::AlignVCenter), text);
    painter->restore();
}

void FoundDeviceDelegate::paintGo(QPainter* painter, const QRect& rect, bool enabled, bool focus) const
{
    QStyleOptionButton button;
    button.initFrom(m_goLook);
    button.rect = rect;
    button.text = m_goLook->text();
    // Cleared first, so that focus comes back only through the caller's flag, and then only on an
    // enabled button.
    button.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Sunken);
    button.state |= QStyle::State_Raised;
    if (!enabled)
        button.state &= ~QStyle::State_Enabled;
    else if (focus)
        button.state |= QStyle::State_HasFocus;
    button.palette.setCurrentColorGroup(enabled ? QPalette::Active : QPalette::Disabled);
    m_goLook->style()->drawControl(QStyle::CE_PushButton, &button, painter, m_goLook);
}

int FoundDeviceDelegate::textNeed(const QString& text, bool check, bool icon) const
{
    // As the style lays out an item view's cell: the text margin either side
    // of the text, and of the box and the picture before it.
    QStyle* style = m_host->style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_host) + 1;
    // With a margin of 3, a text of 60 needs 66; a box 13 wide adds 19 to make 85, and the 2 spare
    // pixels at the end give 87.
    int need = m_host->fontMetrics().horizontalAdvance(text) + 2 * margin;
    if (check)
        need += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, m_host) + 2 * margin;
    if (icon && !m_error.isNull())
        need += m_error.width() + 2 * margin;
    // Glyphs may reach a pixel past their advance on either side.
    return need + 2;
}

int FoundDeviceDelegate::columnNeed(int column) const
{
    switch (column) {
    case CAutoTableModel::UserColumn:
    case CAutoTableModel::PasswordColumn:
        return fieldWidth(column);
    // Room for the button is counted with the widest status, whatever state the rows are in, so
    // the column stays wide enough when a row starts to show it.
    case CAutoTableModel::CheckColumn: {
        int widest = 0;
        // Only the text at position 2 is measured with the picture, so the order of statusTexts()
        // matters here.
        const QStringList texts = CAutoTableModel::statusTexts();
        for (int i = 0; i < texts.size(); ++i)
            widest = qMax(widest, textNeed(texts.at(i), false, i == 2));
        return goRect(QRect()).width() + widest;
    }
    // The other columns are not this delegate's to measure; 0 makes no demand on them.
    default:
        return 0;
    }
}

QSize FoundDeviceDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(qMax(size.height(), rowHeight()));
    // The base hint is of no use for the credential columns, since initStyleOption has taken their
    // text away. For the check column it counts the status alone, so the button's width is added.
    if (index.column() == CAutoTableModel::UserColumn || index.column() == CAutoTableModel::PasswordColumn)
        size.setWidth(fieldWidth(index.column()));
    else if (index.column() == CAutoTableModel::CheckColumn && showsFields(stateOf(index)))
        size.rwidth() += goRect(option.rect).width();
    return size;
}

QWidget* FoundDeviceDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const bool password = index.column() == CAutoTableModel::PasswordColumn;
    // A null editor tells the view that the cell cannot be edited, whatever its edit triggers are.
    if (!password && index.column() != CAutoTableModel::UserColumn)
        return nullptr;
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(password ? QStringLiteral("edtPassword") : QStringLiteral("edtUsername"));
    if (password) {
        CTextCapValidator::cap(edit, 21, int(sizeof(ZK_DEVICE_PARAM::password)));
        edit->setEchoMode(QLineEdit::Password);
    } else {
        CTextCapValidator::cap(edit, 21, int(sizeof(ZK_DEVICE_PARAM::userName)));
    }
    return edit;
}

void FoundDeviceDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(index.data(Qt::EditRole).toString());
}

void FoundDeviceDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        model->setData(index, edit->text(), Qt::EditRole);
}

void FoundDeviceDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                               const QModelIndex&) const
{
    // The same rectangle paintField draws in, so the open editor covers the drawn field exactly.
    editor->setGeometry(option.rect);
}

bool FoundDeviceDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                      const QModelIndex& index)
{
    // The button is no widget and gets no events of its own, so its click is worked out here from
    // the release of the mouse over its rectangle.
    if (index.column() == CAutoTableModel::CheckColumn && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && goEnabled(stateOf(index))
            && goRect(option.rect).contains(mouse->pos())) {
            // A persistent index follows its row when others are inserted or removed, so a
            // receiver may keep it while the check runs.
            emit goClicked(QPersistentModelIndex(index));
            return true;
        }
        // Other releases in this column end here and do not reach the base class.
        return false;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
