#include "stylesheetpicture.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QRegularExpression>
#include <QWidget>

namespace {

// One compound selector: Type#name[prop="value"], each part optional.
bool matchesOne(const QWidget* w, const QString& simple)
{
    static const QRegularExpression shape(
        QStringLiteral("^(\\.)?([A-Za-z_][A-Za-z0-9_]*|\\*)?(?:#([A-Za-z0-9_-]+))?((?:\\[[^\\]]*\\])*)$"));
    const QRegularExpressionMatch m = shape.match(simple);
    if (!m.hasMatch())
        return false;
    const QString type = m.captured(2);
    if (!type.isEmpty() && type != QLatin1String("*")) {
        const QByteArray name = type.toLatin1();
        if (m.capturedLength(1) > 0 ? name != w->metaObject()->className() : !w->inherits(name.constData()))
            return false;
    }
    if (m.capturedLength(3) > 0 && w->objectName() != m.captured(3))
        return false;
    static const QRegularExpression attribute(QStringLiteral("\\[\\s*([A-Za-z0-9_]+)\\s*=\\s*\"?([^\"\\]]*)\"?\\s*\\]"));
    auto it = attribute.globalMatch(m.captured(4));
    while (it.hasNext()) {
        const QRegularExpressionMatch a = it.next();
        if (w->property(a.captured(1).toLatin1().constData()).toString() != a.captured(2))
            return false;
    }
    return true;
}

// A selector chain: the last part names the widget, the ones before name
// ancestors in order ("A > B" wants B's parent to be A).
bool matches(const QWidget* w, QString selector)
{
    selector.replace(QLatin1Char('>'), QStringLiteral(" > "));
    const QStringList parts = selector.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.last().contains(QLatin1Char(':')) || !matchesOne(w, parts.last()))
        return false;
    const QWidget* at = w->parentWidget();
    bool direct = false;
    for (int i = parts.size() - 2; i >= 0; --i) {
        if (parts.at(i) == QLatin1String(">")) {
            direct = true;
            continue;
        }
        if (parts.at(i).contains(QLatin1Char(':')))
            return false;
        while (at && !matchesOne(at, parts.at(i))) {
            if (direct)
                return false;
            at = at->parentWidget();
        }
        if (!at)
            return false;
        at = at->parentWidget();
        direct = false;
    }
    return true;
}

// Property values of every rule that matches w, later rules winning, in the
// order the application, then the ancestors, then w itself give them.
QHash<QString, QString> declarations(const QWidget* w)
{
    QStringList sheets;
    for (const QWidget* at = w; at; at = at->parentWidget())
        sheets.prepend(at->styleSheet());
    sheets.prepend(qApp->styleSheet());
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QHash<QString, QString> values;
    for (QString sheet : sheets) {
        sheet.remove(comment);
        // A widget's own sheet may be bare declarations, which apply to it.
        if (!sheet.contains(QLatin1Char('{')) && !sheet.trimmed().isEmpty() && sheet.contains(QLatin1Char(':')))
            sheet = QStringLiteral("* {") + sheet + QStringLiteral("}");
        for (const QString& rule : sheet.split(QLatin1Char('}'), Qt::SkipEmptyParts)) {
            const int open = rule.indexOf(QLatin1Char('{'));
            if (open < 0)
                continue;
            bool applies = false;
            for (const QString& selector : rule.left(open).split(QLatin1Char(',')))
                applies = applies || matches(w, selector.trimmed());
            if (!applies)
                continue;
            for (const QString& declaration : rule.mid(open + 1).split(QLatin1Char(';'))) {
                const int colon = declaration.indexOf(QLatin1Char(':'));
                if (colon > 0)
                    values.insert(declaration.left(colon).trimmed().toLower(), declaration.mid(colon + 1).trimmed());
            }
        }
    }
    return values;
}

QString urlOf(const QString& value)
{
    static const QRegularExpression url(QStringLiteral("url\\(\\s*\"?([^\")]*)\"?\\s*\\)"));
    return url.match(value).captured(1).trimmed();
}

} // namespace

QRect StyleSheetPicture::area(const QWidget* widget)
{
    const QHash<QString, QString> values = declarations(widget);
    const QRect whole = widget->rect();
    // A border image is stretched over the whole widget.
    if (!urlOf(values.value(QStringLiteral("border-image"))).isEmpty())
        return whole;
    QString file = urlOf(values.value(QStringLiteral("background-image")));
    if (file.isEmpty())
        file = urlOf(values.value(QStringLiteral("background")));
    if (file.isEmpty())
        return {};
    const QString repeat = values.value(QStringLiteral("background-repeat"), QStringLiteral("repeat"));
    // Relative names are the program's: it runs in its own folder.
    QSize size = QImageReader(file).size();
    if (!size.isValid() && QFileInfo(file).isRelative())
        size = QImageReader(QCoreApplication::applicationDirPath() + QLatin1Char('/') + file).size();
    // A picture that cannot be read is counted as covering all: its absence
    // says the window was not opened as the program opens it.
    if (!size.isValid() || repeat == QLatin1String("repeat"))
        return whole;
    const QString position = values.value(QStringLiteral("background-position"));
    int x = 0;
    int y = 0;
    if (position.contains(QLatin1String("right")))
        x = whole.width() - size.width();
    else if (position.contains(QLatin1String("center")) && !position.contains(QLatin1String("left")))
        x = (whole.width() - size.width()) / 2;
    if (position.contains(QLatin1String("bottom")))
        y = whole.height() - size.height();
    else if (position.contains(QLatin1String("center")) && !position.contains(QLatin1String("top")))
        y = (whole.height() - size.height()) / 2;
    QRect picture(QPoint(x, y), size);
    if (repeat == QLatin1String("repeat-x"))
        picture = QRect(0, y, whole.width(), size.height());
    else if (repeat == QLatin1String("repeat-y"))
        picture = QRect(x, 0, size.width(), whole.height());
    return picture.intersected(whole);
}
