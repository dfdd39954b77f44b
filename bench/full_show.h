#pragma once
// The full show the window and file benchmarks open: every scene and mask
// level set, 512 programs (the first of 999 steps), 8000 actions, every
// description, and a visual project of 200 fixtures in ten groups.

#include "model/zr733_controller_class.h"
#include "tests/support/show_images.h"
#include "tests/visual/project_text.h"
#include "visual/project/v_project.h"

#include <QString>

// 200 fixtures of four library models on a grid, in ten groups of twenty.
inline QString projectText()
{
    QString t = QStringLiteral("<project>\n <library>\n");
    for (int m = 0; m < 4; ++m)
        t += QStringLiteral("  <item nr=\"%1\">\n   <provider>Acme</provider>\n   <model>Model %1</model>\n"
                            "  </item>\n")
                 .arg(m + 1);
    t += QStringLiteral(" </library>\n <devices>\n");
    for (int f = 1; f <= 200; ++f)
        t += QStringLiteral("  <device nr=\"%1\">\n   <geometry>\n    <x>%2</x>\n    <y>%3</y>\n   </geometry>\n"
                            "   <dmx>%4</dmx>\n   <library>%5</library>\n  </device>\n")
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

// The show of `kind` with its project; for the full shows the first program
// takes 999 steps (62 programs at the end give up theirs for room).
inline void fillFullShow(zr733_controller_class& c, v_project& project, ShowImage kind = ShowImage::FewLevels)
{
    loadProjectText(project, projectText());
    fillConfiguration(c, kind);
    if (kind == ShowImage::SmallShow)
        return;
    for (unsigned p = 450; p < unsigned(img::programCount); ++p)
        c.programList.setStepCount(p, 0);
    c.programList.setStepCount(0, 999);
    for (int i = 0; i < 999; ++i) {
        c.programList.setScene(0, i, u16(i % img::sceneCount));
        c.programList.setRiseTime(0, i, QTime(0, 0, i % 60, 100 * (i % 10)));
        c.programList.setLastTime(0, i, QTime(0, 0, 1 + i % 50));
    }
}
