/*
 * Turns tip text into the plain text a reader sees: markup goes through a QTextDocument, other
 * text passes unchanged, whether given or taken from the visible tip label.
 */
#include "tiptext.h"

#include <QApplication>
#include <QLabel>
#include <QTextDocument>

namespace {

QString rendered(const QString& text, Qt::TextFormat format)
{
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich)
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

} // namespace

QString tipAsShown(const QString& tip)
{
    return rendered(tip, Qt::AutoText);
}

QString shownToolTip()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const auto* label = qobject_cast<const QLabel*>(w);
        // Qt gives its tip label this object name and makes it a top-level widget.
        if (label && label->isVisible() && label->objectName() == QLatin1String("qtooltip_label"))
            return rendered(label->text(), label->textFormat());
    }
    return QString();
}
