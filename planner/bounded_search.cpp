#include "planner/bounded_search.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <span>
#include <thread>
#include <utility>

#include "planner/set_cursor.hpp"
#include "planner/set_tally.hpp"
#include "planner/set_values.hpp"
#include "planner/tangent_bound.hpp"

namespace planner {
namespace {

// A group this small is weighed set by set: bounding its parts would cost about as much.
constexpr std::uint64_t SmallGroup = 64;
// The first groups are split until each thread has this many to take, so that threads that meet
// hard groups and easy ones end at about the same time.
constexpr std::size_t GroupsPerThread = 8;

constexpr double Infinity = std::numeric_limits<double>::infinity();
// Shortfalls smaller than this are held exactly as doubles.
constexpr std::int64_t ExactInDouble = std::int64_t{1} << 53;

using Sums = std::array<std::int64_t, InputCount>;

// What the bound proves of a group: an upper end of every expected figure in it, and whether the
// group may be left on that end alone.
struct Bounded {
    double upper = Infinity;
    bool provable = false;
};

struct Child {
    std::size_t choice;
    Bounded bound;
};

}  // namespace

// What every thread reads and none writes: the list's values, the order the slots are walked in
// and, for each depth, what the slots from there on can add.
struct BoundedSearch::Plan {
    struct Group {
        std::vector<std::size_t> prefix;  // the choices of the first slots walked
        Bounded bound;
    };

    Plan(const ItemSets& sets, std::size_t threads, Bound bound, SearchPart part);

    std::size_t Depth() const { return order.size(); }
    std::size_t Choices(std::size_t depth) const { return values.Sets().Space().Slots()[order[depth]].choices.size(); }

    Sums Add(const Sums& sums, std::size_t depth, std::size_t choice) const
    {
        Sums more = sums;
        for (std::size_t i = 0; i < InputCount; ++i)
            more[i] += values.ChangeUnits(order[depth], choice, i);
        return more;
    }

    // The bound over the sets below a group whose first `depth` slots give `sums`.
    Bounded BoundOf(std::size_t depth, const Sums& sums) const
    {
        if (!values.InUnits() || writableFrom[depth] == 0)
            return {};
        FieldRanges ranges;
        for (std::size_t i = 0; i < InputCount; ++i) {
            const auto range = values.RangeOf(i, sums[i] + lowestFrom[depth][i], sums[i] + highestFrom[depth][i]);
            if (!range)
                return {};
            ranges[i] = *range;
        }
        const ExpectedBound b = bound(ranges);
        double upper = b.upper;
        if (tangent) {
            Units least;
            Units most;
            for (std::size_t i = 0; i < InputCount; ++i) {
                least[i] = sums[i] + lowestFrom[depth][i];
                most[i] = sums[i] + highestFrom[depth][i];
            }
            upper = std::min(upper, TangentUpper(exponents, least, most, std::span(shortfalls).subspan(depth)));
        }
        return {upper, b.everySetWrites && !b.negativeField};
    }

    SetValues values;
    Bound bound;
    std::vector<std::size_t> order;           // the slot walked at each depth, most choices first
    std::vector<Sums> lowestFrom;             // what the slots from a depth on add at least, field by field
    std::vector<Sums> highestFrom;            // and at most, over choices not at fault
    std::vector<std::uint64_t> setsFrom;      // the sets below a group at a depth
    std::vector<std::uint64_t> writableFrom;  // of those, the ones without a choice at fault
    bool tangent = false;                     // whether TangentUpper's premises hold for the list
    UnitExponents exponents{};
    std::vector<SlotShortfalls> shortfalls;   // by depth, the choices not at fault
    std::size_t splitDepth = 0;
    std::vector<Group> groups;                // this part's groups at splitDepth, the highest bound first
    std::uint64_t failedAhead = 0;            // sets of this part's groups at fault at splitDepth
    double seed = -Infinity;
};

BoundedSearch::Plan::Plan(const ItemSets& sets, std::size_t threads, Bound b, SearchPart part) : values(sets), bound(b)
{
    const std::vector<Slot>& slots = sets.Space().Slots();
    for (std::size_t s = 0; s < slots.size(); ++s)
        order.push_back(s);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t x, std::size_t y) { return slots[x].choices.size() > slots[y].choices.size(); });

    const std::size_t depth = order.size();
    lowestFrom.assign(depth + 1, Sums{});
    highestFrom.assign(depth + 1, Sums{});
    setsFrom.assign(depth + 1, 1);
    writableFrom.assign(depth + 1, 1);
    shortfalls.assign(depth, {});
    tangent = values.InUnits() && values.ReadsANearest();
    for (std::size_t i = 0; i < InputCount && tangent; ++i)
        exponents[i] = values.Exponent(i);
    for (std::size_t d = depth; d-- > 0;) {
        const std::size_t slot = order[d];
        Sums lowest;
        Sums highest;
        lowest.fill(std::numeric_limits<std::int64_t>::max());
        highest.fill(std::numeric_limits<std::int64_t>::min());
        std::uint64_t writable = 0;
        for (std::size_t c = 0; c < slots[slot].choices.size(); ++c) {
            if (values.Faulty(slot, c))
                continue;
            ++writable;
            for (std::size_t i = 0; i < InputCount && values.InUnits(); ++i) {
                lowest[i] = std::min(lowest[i], values.ChangeUnits(slot, c, i));
                highest[i] = std::max(highest[i], values.ChangeUnits(slot, c, i));
            }
        }
        for (std::size_t i = 0; i < InputCount; ++i) {
            lowestFrom[d][i] = lowestFrom[d + 1][i] + (writable > 0 && values.InUnits() ? lowest[i] : 0);
            highestFrom[d][i] = highestFrom[d + 1][i] + (writable > 0 && values.InUnits() ? highest[i] : 0);
        }
        if (values.InUnits())
            for (std::size_t c = 0; c < slots[slot].choices.size(); ++c) {
                if (values.Faulty(slot, c))
                    continue;
                std::array<double, InputCount>& below = shortfalls[d].choices.emplace_back();
                for (std::size_t i = 0; i < InputCount; ++i) {
                    const std::int64_t shortfall = values.ChangeUnits(slot, c, i) - highest[i];
                    tangent = tangent && shortfall > -ExactInDouble;
                    below[i] = static_cast<double>(shortfall);
                }
            }
        setsFrom[d] = setsFrom[d + 1] * slots[slot].choices.size();
        writableFrom[d] = writableFrom[d + 1] * writable;
    }

    std::uint64_t groupCount = 1;
    while (splitDepth < depth && groupCount < GroupsPerThread * threads * part.count && setsFrom[splitDepth] > SmallGroup)
        groupCount *= Choices(splitDepth++);
    // Every prefix of splitDepth choices, in index order; those at fault fail whole.
    std::vector<std::size_t> prefix(splitDepth, 0);
    for (bool more = true; more;) {
        bool faulty = false;
        Sums sums;
        for (std::size_t i = 0; i < InputCount && values.InUnits(); ++i)
            sums[i] = values.AUnits(i);
        for (std::size_t d = 0; d < splitDepth; ++d) {
            faulty = faulty || values.Faulty(order[d], prefix[d]);
            if (values.InUnits())
                sums = Add(sums, d, prefix[d]);
        }
        // The groups at fault are the first part's: they fail whole, unweighed.
        if (!faulty)
            groups.push_back({prefix, BoundOf(splitDepth, sums)});
        else if (part.index == 0)
            failedAhead += setsFrom[splitDepth];
        more = false;
        for (std::size_t d = splitDepth; d-- > 0 && !more;) {
            more = ++prefix[d] < Choices(d);
            if (!more)
                prefix[d] = 0;
        }
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& x, const Group& y) { return x.bound.upper > y.bound.upper; });
    // Each part takes every count-th group of that order, so that each has some of the groups
    // likely to hold the best sets and some of the easy ones.
    std::vector<Group> share;
    for (std::size_t g = part.index; g < groups.size(); g += part.count)
        share.push_back(std::move(groups[g]));
    groups = std::move(share);

    // A first tenth figure: the ten best distinct sets met while improving the worn set one slot
    // at a time, each slot's best choice taken in turn until none improves.
    SetCursor cursor(values);
    cursor.MoveTo(sets.Space().Worn());
    std::set<SetChoice> met;
    std::vector<double> figures;
    const auto figureOf = [&]() -> double {
        if (cursor.Faulty())
            return -Infinity;
        const Weighing weighing = cursor.Weigh();
        if (weighing.written < ResultCount)
            return -Infinity;
        if (met.insert(cursor.Set()).second)
            figures.push_back(weighing.figures[Expected]);
        return weighing.figures[Expected];
    };
    double best = figureOf();
    for (bool improved = true; improved;) {
        improved = false;
        for (std::size_t s = 0; s < slots.size(); ++s) {
            std::size_t bestChoice = cursor.Choice(s);
            for (std::size_t c = 0; c < slots[s].choices.size(); ++c) {
                cursor.Choose(s, c);
                if (const double figure = figureOf(); figure > best) {
                    best = figure;
                    bestChoice = c;
                    improved = true;
                }
            }
            cursor.Choose(s, bestChoice);
        }
    }
    if (figures.size() >= Kept) {
        std::nth_element(figures.begin(), figures.begin() + Kept - 1, figures.end(), std::greater<>());
        seed = figures[Kept - 1];
    }
}

// One thread's walk: the groups it took, its own best and counts.
struct BoundedSearch::Worker {
    struct Frame {
        std::size_t depth;  // of the children's slot
        std::vector<Child> children;
        std::size_t next = 0;
    };

    Worker(const Plan& p, std::atomic<std::size_t>& g, std::atomic<double>& b)
        : plan(p), nextGroup(g), bar(b), cursor(p.values), tally(p.values.Sets(), Kept),
          prefix(p.Depth(), 0), sumsAt(p.Depth() + 1)
    {
    }

    // The figure a set must reach to enter the best: the highest tenth any thread has found.
    double Bar() const
    {
        const std::optional<double> own = tally.Best().LowestKept();
        return std::max(bar.load(std::memory_order_relaxed), own.value_or(-Infinity));
    }

    void Share()
    {
        const std::optional<double> own = tally.Best().LowestKept();
        double shared = bar.load(std::memory_order_relaxed);
        while (own && *own > shared && !bar.compare_exchange_weak(shared, *own, std::memory_order_relaxed)) {
        }
    }

    void Run(std::uint64_t budget)
    {
        while (budget > 0) {
            if (frames.empty()) {
                const std::size_t g = nextGroup.fetch_add(1, std::memory_order_relaxed);
                if (g >= plan.groups.size())
                    return;
                const Plan::Group& group = plan.groups[g];
                for (std::size_t d = 0; d < group.prefix.size(); ++d) {
                    prefix[d] = group.prefix[d];
                    sumsAt[d + 1] = plan.values.InUnits() ? plan.Add(sumsAt[d], d, prefix[d]) : Sums{};
                }
                budget -= std::min(budget, Visit(plan.splitDepth, group.bound));
                continue;
            }
            Frame& frame = frames.back();
            if (frame.next == frame.children.size()) {
                frames.pop_back();
                continue;
            }
            const Child child = frame.children[frame.next++];
            const std::size_t depth = frame.depth;
            prefix[depth] = child.choice;
            sumsAt[depth + 1] = plan.values.InUnits() ? plan.Add(sumsAt[depth], depth, child.choice) : Sums{};
            budget -= std::min(budget, Visit(depth + 1, child.bound));
        }
    }

    // Settles a group whose first `depth` slots are chosen: left on its bound, weighed set by set,
    // or split into its children. The work it took.
    std::uint64_t Visit(std::size_t depth, Bounded bound)
    {
        const std::uint64_t sets = plan.setsFrom[depth];
        if (bound.provable && bound.upper < Bar()) {
            settled += sets;
            tally.AddFailed(sets - plan.writableFrom[depth]);
            return 1;
        }
        if (sets <= SmallGroup) {
            WeighAll(depth);
            return sets;
        }
        Frame frame{depth, {}, 0};
        const std::size_t slot = plan.order[depth];
        for (std::size_t c = 0; c < plan.Choices(depth); ++c) {
            if (plan.values.Faulty(slot, c)) {
                settled += plan.setsFrom[depth + 1];
                tally.AddFailed(plan.setsFrom[depth + 1]);
                continue;
            }
            frame.children.push_back(
                {c, plan.values.InUnits() ? plan.BoundOf(depth + 1, plan.Add(sumsAt[depth], depth, c)) : Bounded{}});
        }
        std::stable_sort(frame.children.begin(), frame.children.end(),
                         [](const Child& x, const Child& y) { return x.bound.upper > y.bound.upper; });
        const std::uint64_t work = frame.children.size() + 1;
        frames.push_back(std::move(frame));
        return work;
    }

    void WeighAll(std::size_t depth)
    {
        for (std::size_t d = 0; d < plan.Depth(); ++d)
            cursor.Choose(plan.order[d], d < depth ? prefix[d] : 0);
        for (bool more = true; more;) {
            tally.Weigh(cursor);
            more = false;
            for (std::size_t d = plan.Depth(); d-- > depth && !more;) {
                const std::size_t slot = plan.order[d];
                const std::size_t next = cursor.Choice(slot) + 1;
                more = next < plan.Choices(d);
                cursor.Choose(slot, more ? next : 0);
            }
        }
        settled += plan.setsFrom[depth];
        weighed += plan.setsFrom[depth];
        Share();
    }

    const Plan& plan;
    std::atomic<std::size_t>& nextGroup;
    std::atomic<double>& bar;
    SetCursor cursor;
    SetTally tally;
    std::vector<Frame> frames;
    std::vector<std::size_t> prefix;  // by depth
    std::vector<Sums> sumsAt;         // A's units and what the slots before each depth add
    std::uint64_t settled = 0;
    std::uint64_t weighed = 0;
};

BoundedSearch::BoundedSearch(std::shared_ptr<const ItemSets> sets, std::size_t threads, Bound bound, SearchPart part)
    : sets_(std::move(sets)), bar_(-Infinity)
{
    tooMany_ = !sets_->Space().Count();
    if (tooMany_)
        return;
    total_ = *sets_->Space().Count();
    threads = std::max<std::size_t>(threads, 1);
    plan_ = std::make_unique<const Plan>(*sets_, threads, bound, part);
    bar_ = plan_->seed;
    for (std::size_t t = 0; t < threads; ++t) {
        workers_.push_back(std::make_unique<Worker>(*plan_, nextGroup_, bar_));
        for (std::size_t i = 0; i < InputCount && plan_->values.InUnits(); ++i)
            workers_.back()->sumsAt[0][i] = plan_->values.AUnits(i);
    }
    Gather();
}

BoundedSearch::~BoundedSearch() = default;

void BoundedSearch::RaiseBar(double tenth)
{
    if (tenth > bar_.load())
        bar_ = tenth;
}

bool BoundedSearch::Finished() const
{
    if (tooMany_)
        return true;
    return nextGroup_.load() >= plan_->groups.size() &&
           std::all_of(workers_.begin(), workers_.end(), [](const auto& w) { return w->frames.empty(); });
}

bool BoundedSearch::Step(std::uint64_t budget)
{
    if (stopped_ || Finished())
        return false;
    if (workers_.size() == 1) {
        workers_.front()->Run(budget);
    } else {
        const std::uint64_t share = budget / workers_.size() + 1;
        std::vector<std::thread> threads;
        for (const auto& worker : workers_)
            threads.emplace_back([&worker, share] { worker->Run(share); });
        for (std::thread& thread : threads)
            thread.join();
    }
    Gather();
    return !stopped_ && !Finished();
}

void BoundedSearch::Gather()
{
    settled_ = plan_->failedAhead;
    failed_ = plan_->failedAhead;
    weighed_ = 0;
    best_ = RankedSets(Kept);
    for (const auto& worker : workers_) {
        settled_ += worker->settled;
        weighed_ += worker->weighed;
        failed_ += worker->tally.Failed();
        for (const WeighedSet& set : worker->tally.Best().Sets())
            best_.Offer(sets_->Space(), set);
    }
}

}  // namespace planner
