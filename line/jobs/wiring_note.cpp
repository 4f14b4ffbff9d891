#include "line/jobs/wiring_note.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

void Join(std::string& note, const std::string& part)
{
    if (part.empty())
        return;
    if (!note.empty())
        note += "; ";
    note += part;
}

std::string FeedersLeftOut(const WiringPlan& plan, int count)
{
    std::vector<int> nodes;
    for (const Feeder& feeder : plan.Feeders) {
        if (feeder.Node > count)
            nodes.push_back(feeder.Node);
    }
    if (nodes.empty())
        return {};
    const bool one = nodes.size() == 1;
    std::string list;
    for (const int node : nodes) {
        if (!list.empty())
            list += ", ";
        list += std::to_string(node);
    }
    return (one ? "подпитка в узле " : "подпитки в узлах ") + list +
           (one ? " не входит в расчет" : " не входят в расчет") + ": количество нагрузок " + std::to_string(count);
}

}  // namespace

std::string WiringNote(const WiringPlan& plan, int count)
{
    std::string note;
    const int given = std::min(count, static_cast<int>(plan.Parent.size()));
    for (int row = 1; row <= given; ++row) {
        const int stated = plan.Parent[static_cast<std::size_t>(row - 1)];
        const int parent = ParentOf(plan, row);
        if (stated != parent) {
            Join(note, "строка " + std::to_string(row) + " подключена к узлу " + std::to_string(parent) + ": узла " +
                           std::to_string(stated) + " перед ней нет");
        }
    }
    Join(note, FeedersLeftOut(plan, count));
    return note;
}
