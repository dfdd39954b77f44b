#include "app/font_substitutes.h"

#include <QFont>

std::vector<std::pair<QString, QStringList>> fontSubstitutes()
{
    // Liberation Sans has the metrics of Arial and is close to Tahoma and
    // the dialog fonts; DejaVu Sans, the usual fallback, is markedly wider.
    const QStringList sans { QStringLiteral("Liberation Sans"), QStringLiteral("Arial") };
    const QStringList narrow { QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Liberation Sans") };
    return {
        { QStringLiteral("MS Shell Dlg"), sans },
        { QStringLiteral("MS Shell Dlg 2"), sans },
        { QStringLiteral("MS Sans Serif"), sans },
        { QStringLiteral("Tahoma"), sans },
        { QStringLiteral("Arial Narrow"), narrow },
    };
}

void installFontSubstitutes()
{
    for (const auto& [family, targets] : fontSubstitutes()) {
        QFont::removeSubstitutions(family);
        QFont::insertSubstitutions(family, targets);
    }
}
