#pragma once
// The look every picture of the demo shares: a page with a title, framed panels that each show the
// model through one named view, and a legend that says what each colour means.
#include <string>
#include <vector>

#include "zrtolm/bounding_box.h"
#include "zrtolm/vector3d.h"

// How a line or an outline is drawn.
struct DemoStroke {
    const char* colour;
    double width = 1.0;
    double opacity = 1.0;
    bool dashed = false;
};

// A legend row: a sample of the stroke and what it stands for.
struct DemoLegendEntry {
    DemoStroke stroke;
    std::string meaning;
};

// A framed rectangle of the page that shows the model through one view: the model direction right
// runs to the right, up runs upwards (both unit and orthogonal); the model box given is fitted in.
class DemoPanel {
public:
    DemoPanel(double left, double top, double width, double height, const ZrgVector3d& right, const ZrgVector3d& up,
              const ZrgBoundingBox& fit);
    // Page coordinates of a model point.
    double X(const ZrgVector3d& p) const;
    double Y(const ZrgVector3d& p) const;

    double left, top, width, height;

private:
    ZrgVector3d m_right, m_up;
    double m_scale = 1.0, m_centreRight = 0.0, m_centreUp = 0.0;
};

// An SVG page built in memory and written by Save. Panels are captioned with the name of their view
// ("plane x-z, y towards the viewer"); the legend goes below everything drawn.
class DemoPicture {
public:
    DemoPicture(double width, double height, const std::string& title);

    // A framed panel captioned with its view's name.
    DemoPanel AddPanel(double left, double top, double width, double height, const std::string& viewName, const ZrgVector3d& right,
                       const ZrgVector3d& up, const ZrgBoundingBox& fit);
    void Polyline(const DemoPanel& panel, const std::vector<ZrgVector3d>& points, const DemoStroke& stroke);
    void Segment(const DemoPanel& panel, const ZrgVector3d& a, const ZrgVector3d& b, const DemoStroke& stroke);
    // A triangle filled with the colour (any SVG colour), edged in it so that neighbours meet.
    void Triangle(const DemoPanel& panel, const ZrgVector3d& a, const ZrgVector3d& b, const ZrgVector3d& c, const std::string& colour);
    // The convex outline of the points as the panel shows them: the silhouette of a convex part.
    void Outline(const DemoPanel& panel, const std::vector<ZrgVector3d>& points, const DemoStroke& stroke);
    void Text(double x, double y, const std::string& text, double size = 13.0);
    void Legend(const std::vector<DemoLegendEntry>& entries);

    // Writes the page; false when the file cannot be written.
    bool Save(const std::string& path) const;

private:
    std::string StrokeAttributes(const DemoStroke& stroke) const;

    double m_width, m_height;
    std::string m_body;
};
