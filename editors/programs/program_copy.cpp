/*
 * Copies a run of programs in three stages. The constructor takes the source programs into
 * `sources` by value, copySteps builds their steps in the target's program list while filling
 * `scenes` and `destinations`, and finish uses those two to write scene levels, descriptions,
 * chains and break fades. finish has to follow a copySteps that returned Copied, and `from` must
 * still be alive then, because scene levels and texts are read from it only at that point.
 */
#include "program_copy.h"

#include "model/program_chain.h"
#include "model/zr733_controller_class.h"
#include "seams/prompt.h"
#include "seams/run_hooks.h"

#include <algorithm>

program_copy::program_copy(const zr733_controller_class& source, int first, int last)
    : from(source)
    , firstSource(first)
{
    // The lower bound of `last` is first - 1, so a reversed range or one past the end gives no
    // sources instead of a negative size: first 5, last 2 becomes 5..4, size 0.
    first = qBound(0, first, img::programCount);
    last = qBound(first - 1, last, img::programCount - 1);
    sources.resize(size_t(last - first + 1));
    for (int i = first; i <= last; ++i) {
        source_program& s = sources[size_t(i - first)];
        // A missing program keeps its slot with `exists` false, so slot k still stands for source
        // first + k.
        const program_rec* r = source.programList.find(i);
        if (!r)
            continue;
        s.exists = true;
        // A file may carry any word here; the controller knows 0..100.
        s.recurrences = r->recurrences <= 100 ? r->recurrences : 1;
        const int n = qMin(r->stepCount(), int(program_list::maxSteps));
        s.steps.reserve(size_t(qMax(0, n)));
        for (int k = 0; k < n; ++k)
            if (const program_step* step = r->step(k))
                s.steps.push_back(*step);
        s.chain = get16(source.confData, img::programChain + 2u * u32(i));
        s.breakFade = get16(source.confData, img::programBreakFade + 2u * u32(i));
        s.description = source.programDesc[size_t(i)];
    }
}

int program_copy::ask(const QString& text, const QString& go)
{
    return prompt().choice(Prompt::Question, runHooks().dialogParent(), tr("Some problems"), text,
        { go, tr("Supress warnings"), tr("Cancel") }, 0, -1);
}

int program_copy::mappedScene(u16 scene)
{
    // mapIndex has an entry for each of the 65536 values of a u16, so no scene number needs a
    // range check here. With poolStart 10, scenes 7, 3, 7 give 10, 11, 10.
    int& at = mapIndex[scene];
    if (at < 0) {
        at = int(scenes.size());
        scenes.emplace_back(scene, renumberScenes ? pool++ : int(scene));
    }
    return scenes[size_t(at)].second;
}

program_copy::Outcome program_copy::copySteps(zr733_controller_class& target, int destination)
{
    program_list& programs = target.programList;
    scenes.clear();
    mapIndex.assign(0x10000, -1);
    destinations.assign(sources.size(), -1);
    pool = poolStart;
    warnings = true;
    int d = destination;
    // d advances even past a skipped source, so gaps are kept: sources 4, 5, 6 with 5 missing,
    // copied to 10, fill 10 and 12. Sources that would land beyond the last program are dropped
    // without a question and keep destination -1.
    for (size_t k = 0; k < sources.size() && d < img::programCount; ++k, ++d) {
        const source_program& src = sources[k];
        if (!src.exists) {
            if (!warnings)
                continue;
            const int answer = ask(tr("Source program %1 does not exist!").arg(firstSource + int(k) + 1), tr("Skip"));
            if (answer == 1)
                warnings = false;
            else if (answer != 0)
                return Outcome::Aborted;
            continue;
        }
        program_rec* r = programs.find(d);
        if (!r) {
            r = new program_rec(d);
            programs.append(r);
        } else if (r->stepCount() > 0 && warnings) {
            const int answer = ask(tr("Destination program %1 does exist!").arg(d + 1), tr("Overwrite"));
            if (answer == 1)
                warnings = false;
            else if (answer != 0)
                return Outcome::Aborted;
        }
        // Hidden steps go too: afterwards the program holds exactly the copy.
        while (r->heldCount() > 0)
            delete r->removeStep(r->heldCount() - 1);

        // Inserting at the front turns A, B, C into C, B, A; A, now last, then gets C's fall time.
        for (const program_step& s : src.steps) {
            auto* step = new program_step(s);
            step->scene = u16(mappedScene(s.scene));
            if (reverse)
                r->insertStep(0, step);
            else
                r->appendStep(step);
        }
        // Reversed, the program still ends with the source's final fade.
        if (reverse && !src.steps.empty())
            r->step(r->stepCount() - 1)->fallTime = src.steps.back().fallTime;
        // pool is the next number to hand out, so equal to sceneCount it still means that the last
        // one given was valid. The program's steps are already in place here, so an abort leaves
        // them in the target.
        if (pool > img::sceneCount) {
            prompt().information(
                runHooks().dialogParent(), tr("Unrealisable action!"), tr("Scene number limit exceeded!"));
            return Outcome::Aborted;
        }
        r->recurrences = src.recurrences;
        destinations[k] = d;
    }
    return Outcome::Copied;
}

void program_copy::finish(zr733_controller_class& target) const
{
    if (renumberScenes) {
        // Every source scene is read before any is written: a pool scene may
        // be the source of a later pair.
        constexpr size_t width = size_t(img::channelCount);
        std::vector<u8> levels(scenes.size() * width);
        std::vector<QString> texts(scenes.size());
        for (size_t j = 0; j < scenes.size(); ++j) {
            const u16 s = scenes[j].first;
            // A step may name a scene beyond the table. It has no levels to read, so its pair is
            // passed over here and again when writing.
            if (s >= img::sceneCount)
                continue;
            std::copy_n(from.confData + img::sceneLevel(s, 0), width, levels.begin() + ptrdiff_t(j * width));
            texts[j] = from.sceneDesc[s];
        }
        for (size_t j = 0; j < scenes.size(); ++j) {
            const auto [s, n] = scenes[j];
            if (s >= img::sceneCount || n < 0 || n >= img::sceneCount)
                continue;
            std::copy_n(levels.begin() + ptrdiff_t(j * width), width, target.confData + img::sceneLevel(n, 0));
            target.sceneDesc[size_t(n)] = texts[j];
        }
    }
    for (size_t k = 0; k < sources.size(); ++k) {
        const int d = destinations[k];
        if (d < 0)
            continue;
        const source_program& src = sources[k];
        target.programDesc[size_t(d)] = src.description;
        put16(target.confData, img::programChain + 2u * u32(d), src.chain);
        put16(target.confData, img::programBreakFade + 2u * u32(d), src.breakFade);
        // A chained delay that here belongs to a sequence (another file's,
        // or one taken since) is not carried over.
        target.reportChainCorrections(program_chain::correctChains(target.confData, target.startedDelays, d, d));
    }
}
