/*
 * Turns menu captions into plain text by removing the access-key marker, and builds file-dialog
 * titles from the UI text table's captions.
 */
#include "shell/MenuText.h"

#include "common/modSoftFace.h"

#include <QRegularExpression>

QString WithoutAccessKey(const QString& caption) {
    static const QRegularExpression bracketed(QStringLiteral("\\(&.\\)$"));
    QString text = caption;
    text.remove(bracketed);
    QString result;
    // Worked cases: "打开(&O)" gives "打开", "Save &As" gives "Save As", "A&&B" gives "A&B".
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
                result += text[++i];
            continue;
        }
        result += text[i];
    }
    return result.trimmed();
}

QString DialogTitle(int softFaceIndex) {
    return WithoutAccessKey(gstrSoftFace[softFaceIndex]);
}
