#pragma once

#include <QString>

// Qt shows a tool tip as rich text when it looks like markup, and rich text fetches the
// images it names: a function called <img src="/dev/zero"> would be read from the disk.
// So a text from a file goes into a tool tip always as markup, escaped, white space and
// line feeds kept, and shows exactly as it is. An empty text leaves no tool tip.
//   "<b>x</b>" => <span style="white-space:pre">&lt;b&gt;x&lt;/b&gt;</span>
inline QString literalToolTip(const QString &text)
{
    if (text.isEmpty())
        return text;
    return QStringLiteral("<span style=\"white-space:pre\">") + text.toHtmlEscaped()
           + QStringLiteral("</span>");
}
