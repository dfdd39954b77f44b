#pragma once
// The visual project of the full shows the file benchmarks save and open:
// 200 fixtures of four library models on a grid, in ten groups of twenty,
// each with a label and a comment holding text a writer must escape.

#include <QString>

inline QString showProjectText()
{
    QString t = QStringLiteral("<project>\n <library>\n");
    for (int m = 0; m < 4; ++m)
        t += QStringLiteral("  <item nr=\"%1\">\n   <provider>Acme</provider>\n   <model>Model %1</model>\n"
                            "  </item>\n")
                 .arg(m + 1);
    t += QStringLiteral(" </library>\n <devices>\n");
    for (int f = 1; f <= 200; ++f)
        t += QStringLiteral("  <device nr=\"%1\">\n   <geometry>\n    <x>%2</x>\n    <y>%3</y>\n   </geometry>\n"
                            "   <dmx>%4</dmx>\n   <library>%5</library>\n   <label>Spot %1 &lt;left&gt;</label>\n"
                            "   <comment>Truss 2 && rig</comment>\n  </device>\n")
                 .arg(f)
                 .arg(100 * (f % 20))
                 .arg(100 * (f / 20))
                 .arg(1 + 2 * ((f - 1) % 256))
                 .arg(1 + f % 4);
    t += QStringLiteral(" </devices>\n <groups>\n");
    for (int g = 0; g < 10; ++g) {
        t += QStringLiteral("  <group name=\"Row %1\">\n").arg(g + 1);
        for (int f = 1 + 20 * g; f <= 20 * (g + 1); ++f)
            t += QStringLiteral("   <dev nr=\"%1\"></dev>\n").arg(f);
        t += QStringLiteral("  </group>\n");
    }
    return t + QStringLiteral(" </groups>\n</project>\n");
}
