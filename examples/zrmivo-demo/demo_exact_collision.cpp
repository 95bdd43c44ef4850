// Collision on exact B-reps: a sample ball of occt-misc against a moved copy of itself. The
// tessellations narrow the face pairs first; the kernel's surface intersection gives the curves.
// The host's progress callback reports the run, and a second run shows the host stopping it.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "demo_sections.h"
#include "demo_svg.h"
#include "zrkernel/brep_data.h"
#include "zrkernel/exact_services.h"
#include "zrkernel/representation_item.h"
#include "zrkernel/tess_data_pointer.h"
#include "zrkernel/transformation.h"
#include "zrmivo/collision.h"
#include "zrmivo/collision_parameters.h"
#include "zrmivo/collision_result.h"
#include "zrmivo/io_and_progress.h"
#include "zrtolm/curve.h"

namespace {

using Polyline = std::vector<ZrgVector3d>;

// Where Debian's occt-misc puts its sample parts.
constexpr const char* kSamplePart = "/usr/share/opencascade/data/occ/Ball.brep";
constexpr double kTolerance = 0.001;
constexpr int kSamplesPerCurve = 240;

Polyline Sample(const ZrgCurve& curve)
{
    Polyline line;
    const ZrgInterval range = curve.GetInterval();
    for (int i = 0; i <= kSamplesPerCurve; ++i) {
        ZrgVector3d p;
        if (curve.EvaluatePoint(range.start + range.Length() * i / kSamplesPerCurve, p) == 0) line.push_back(p);
    }
    return line;
}

double Length(const Polyline& line)
{
    double length = 0.0;
    for (std::size_t i = 1; i < line.size(); ++i) length += Distance(line[i], line[i - 1]);
    return length;
}

// What the host's progress callbacks saw of one run. A host asks the run to stop by setting the
// interruption flag; this one does it after stopAfter steps (never when negative).
struct ProgressLog {
    int steps = 0;
    int announced = 0;
    int stopAfter = -1;
    int interruption = 0;
};
ProgressLog g_progress;

void OnProgressStart(int steps)
{
    g_progress.announced = steps;
    std::printf("  progress: the run announces %d steps (one per face pair the tessellations found clashing)\n", steps);
}

void OnProgressStep(int)
{
    ++g_progress.steps;
    if (g_progress.stopAfter >= 0 && g_progress.steps >= g_progress.stopAfter) g_progress.interruption = 1;
}

void OnProgressEnd() { std::printf("  progress: the run ended after %d of %d steps\n", g_progress.steps, g_progress.announced); }

// Runs the collision with the host's progress record installed, and the library's defaults after.
int CalculateWithProgress(const ZrBrepModel& a, const ZrBrepModel& b, const ZrCollisionParameters& params, int stopAfter,
                          ZrCollisionResult& result)
{
    g_progress = ProgressLog{};
    g_progress.stopAfter = stopAfter;
    S_io_and_progress record;
    record.progressStart = OnProgressStart;
    record.progressStep = OnProgressStep;
    record.progressEnd = OnProgressEnd;
    record.interruptionFlag = &g_progress.interruption;
    CollisionSetIoAndProgress(record, nullptr);
    const int status = ZrCollision::Calculate(a, b, params, result);
    CollisionSetIoAndProgress(S_io_and_progress{}, nullptr);
    return status;
}

// The tessellation's points placed by a shift along x.
std::vector<ZrgVector3d> MeshPoints(const ZrAnyTessData& tessellation, double shiftX)
{
    std::vector<ZrgVector3d> points;
    const float* c = tessellation.GetPointCoordinates();
    for (unsigned i = 0; c && i + 3 <= tessellation.GetPointCoordinateCount(); i += 3) points.emplace_back(c[i] + shiftX, c[i + 1], c[i + 2]);
    return points;
}

void WritePicture(const std::string& path, const std::vector<ZrgVector3d>& ball, const std::vector<ZrgVector3d>& moved,
                  const std::vector<Polyline>& curves, const ZrgBoundingBox& fit)
{
    const DemoStroke strokeBall{"#3060c0", 1.5}, strokeMoved{"#30a060", 1.5}, strokeCurve{"#d02020", 2.5};
    DemoPicture picture(820, 400, "Collision of Ball.brep with a copy moved along x: the parts' outlines and their intersection curves");
    const DemoPanel side = picture.AddPanel(10, 0, 395, 400, "plane x-z, y towards the viewer", {1, 0, 0}, {0, 0, 1}, fit);
    const DemoPanel across = picture.AddPanel(415, 0, 395, 400, "plane y-z, x towards the viewer (the copy hides the ball)", {0, 1, 0}, {0, 0, 1}, fit);
    for (const DemoPanel* panel : {&side, &across}) {
        picture.Outline(*panel, ball, strokeBall);
        picture.Outline(*panel, moved, strokeMoved);
        for (const Polyline& line : curves) picture.Polyline(*panel, line, strokeCurve);
    }
    picture.Legend({{strokeBall, "outline of the ball"},
                    {strokeMoved, "outline of the moved copy"},
                    {strokeCurve, "intersection curves from the exact faces (ZrCollision::Calculate)"}});
    if (picture.Save(path)) std::printf("picture: %s\n", path.c_str());
}

void RunExactCollision(const std::string& outputDir)
{
    ZrPtr<ZrBrepData> data;
    if (ZrBrepData::ReadBrepFile(kSamplePart, data) != 0) {
        std::printf("%s not found (Debian package occt-misc): section skipped\n", kSamplePart);
        return;
    }
    const ZrgBoundingBox box = data->GetBox();
    const double shift = 0.5 * (box.max.x - box.min.x);
    std::printf("Ball.brep: %d faces, x from %.3f to %.3f; the copy moved by %.3f along x; tolerance %g\n", data->GetNbFaces(), box.min.x,
                box.max.x, shift, kTolerance);
    const ZrPtr<ZrBrepModel> ball(new ZrBrepModel(data)), moved(new ZrBrepModel(data));
    ZrMatrix translation;
    translation(3, 0) = shift;
    moved->SetTransformation(new ZrCartesianTransformation3d(translation));

    ZrGraphicParameters mesh(0.0, 20.0, 0);
    if (data->Tessellate(mesh) != 0) {
        std::printf("the ball cannot be tessellated: section skipped\n");
        return;
    }
    const ZrPtr<ZrAnyTessDataPointer> tessellation(new ZrAnyTessDataPointer(ZrPtr<ZrAnyTessData>(data->GetTessellation().Get()), -1));
    const ZrCollisionParameters params(1, 1, 2, kTolerance, nullptr, nullptr, tessellation, tessellation, false, nullptr, nullptr, nullptr,
                                       false, false);
    const long long before = ZrIntersectSurfacesCallCount();
    ZrCollisionResult result;
    const int status = CalculateWithProgress(*ball, *moved, params, -1, result);
    const int facePairs = data->GetNbFaces() * data->GetNbFaces();
    std::printf("status %d (0: computed), %s, %u clashing face pair(s); surfaces intersected for %lld of the %d face pairs\n", status,
                result.SolutionType() == SolutionClash ? "clash" : "no clash", result.GetFaceIntersect().GetSize() / 2,
                ZrIntersectSurfacesCallCount() - before, facePairs);

    std::vector<Polyline> curves;
    for (const ZrCollisionItemPtr& item : result.GetCurveResults()) {
        const ZrCurve* curve = DynamicCast<const ZrCurve>(item.Get(), kZrKindCurveItem);
        if (!curve || !curve->GetCurve()) continue;
        curves.push_back(Sample(*curve->GetCurve()));
        const Polyline& line = curves.back();
        if (line.empty()) continue;
        std::printf("  %s curve of length %.4f, starting at (%.4f, %.4f, %.4f)\n",
                    curve->GetCurve()->IsClosed(kTolerance) ? "closed" : "open", Length(line), line.front().x, line.front().y, line.front().z);
    }

    ZrCollisionResult stopped;
    const int stoppedStatus = CalculateWithProgress(*ball, *moved, params, 1, stopped);
    std::printf("the host sets its interruption flag after the first step: status %d (%s)\n", stoppedStatus,
                stoppedStatus == CollisionInterrupted ? "interrupted by the host" : "not interrupted");

    ZrgBoundingBox fit = box;
    fit.max.x += shift;
    WritePicture(outputDir + "/exact_collision_curves.svg", MeshPoints(*data->GetTessellation(), 0.0),
                 MeshPoints(*data->GetTessellation(), shift), curves, fit);
}

const DemoRegistration registration(32, "collision of exact B-reps", RunExactCollision);

}  // namespace
