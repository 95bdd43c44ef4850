// Polyline lists and the product structure: pieces of a path chained into one polyline, and the
// occurrences of a small assembly printed as a tree.
#include <cstdio>
#include <map>

#include "demo_sections.h"
#include "zrmivo/polyline_arrays.h"
#include "zrmivo/product_structure.h"

namespace {

ZrPtr<ZrgPolyLine> Line(const ZrgVector3d& a, const ZrgVector3d& b, const ZrgVector3d& c)
{
    ZrTStructArray<ZrgVector3d> points;
    points.Add(a);
    points.Add(b);
    points.Add(c);
    ZrgPolyLine* line = nullptr;
    ZrgPolyLine::Create(points, 3, line);
    return ZrPtr<ZrgPolyLine>(line);
}

void PrintPolyLine(const ZrgPolyLine& line)
{
    for (const ZrgVector3d& p : line.Points()) std::printf(" (%g, %g, %g)", p.x, p.y, p.z);
    std::printf("\n");
}

void JoinPieces()
{
    // The first piece, then the last one, then the middle one drawn backwards.
    ZrSArray<ZrPtr<ZrgPolyLine>> pieces;
    pieces.Add(Line({0, 0, 0}, {1, 0, 0}, {2, 0, 0}));
    pieces.Add(Line({2, 2, 0}, {1, 2, 0}, {0, 2, 0}));
    pieces.Add(Line({2, 2, 0}, {2, 1, 0}, {2, 0, 0}));
    ZrArrayOfPolyLines array(pieces, ZrArrayOfPolyLines::kDefaultPrecision);
    std::printf("%u pieces given out of order:\n", array.PolyLines().GetSize());
    for (const ZrPtr<ZrgPolyLine>& piece : array.PolyLines()) PrintPolyLine(*piece);
    array.Join();
    std::printf("joined into %u:", array.PolyLines().GetSize());
    PrintPolyLine(*array.PolyLines()[0]);
    array.Simplify();
    std::printf("simplified:");
    PrintPolyLine(*array.PolyLines()[0]);
}

void WalkAssembly()
{
    std::map<const ZrProductOccurrence*, const char*> names;
    auto make = [&names](const char* name) {
        ZrPtr<ZrProductOccurrence> o(new ZrProductOccurrence);
        names[o.Get()] = name;
        return o;
    };
    // A car whose two axles are instances of one axle prototype; the engine stands for the root
    // of a separate engine model.
    const ZrPtr<ZrProductOccurrence> car = make("car"), body = make("body"), front = make("front axle"), rear = make("rear axle");
    const ZrPtr<ZrProductOccurrence> axle = make("axle"), left = make("left wheel"), right = make("right wheel");
    const ZrPtr<ZrProductOccurrence> engine = make("engine"), engineModel = make("engine model"), block = make("block"), head = make("head");
    car->AddChild(body);
    car->AddChild(front);
    car->AddChild(rear);
    car->AddChild(engine);
    axle->AddChild(left);
    axle->AddChild(right);
    front->Prototype() = axle;
    rear->Prototype() = axle;
    engine->ExternalData() = engineModel;
    engineModel->AddChild(block);
    engineModel->AddChild(head);
    ZrModelFile file;
    file.AddRootOccurrence(car);
    std::printf("occurrences of the assembly:\n");
    VisitAllOccurrences(file, [&names](ZrProductOccurrence& o, int depth) { std::printf("  %*s%s\n", 2 * depth, "", names[&o]); });
}

void RunPolylines(const std::string&)
{
    JoinPieces();
    WalkAssembly();
}

const DemoRegistration registration(25, "polyline lists and product structure", RunPolylines);

}  // namespace
