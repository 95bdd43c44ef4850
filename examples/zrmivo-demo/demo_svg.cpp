// The demo's SVG pages: titles, captioned panels with their views, outlines and legends.
#include "demo_svg.h"

#include <algorithm>
#include <cstdio>

namespace {

// Callers place panels and text from 0 below this strip; the picture adds it to their y and to the
// page height.
constexpr double kTitleHeight = 34.0;
constexpr double kCaptionSize = 12.0;
constexpr double kLegendRow = 20.0;
constexpr double kPanelMargin = 14.0;

// Formats with a single number pass 0 for b, which printf ignores as a surplus argument. The text
// is cut at 63 characters, so only short attribute pieces belong here.
std::string Format(const char* format, double a, double b)
{
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// Text with the five characters that XML reserves escaped.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

DemoPanel::DemoPanel(double left_, double top_, double width_, double height_, const ZrgVector3d& right, const ZrgVector3d& up,
                     const ZrgBoundingBox& fit)
    : left(left_), top(top_), width(width_), height(height_), m_right(right), m_up(up)
{
    double low[2] = {1e300, 1e300}, high[2] = {-1e300, -1e300};
    // The bits of c pick the minimum or maximum on each axis: c = 5 takes max x, min y and max z.
    // All eight corners are needed because a view direction may be slanted to the axes.
    for (int c = 0; c < 8; ++c) {
        const ZrgVector3d corner((c & 1) ? fit.max.x : fit.min.x, (c & 2) ? fit.max.y : fit.min.y, (c & 4) ? fit.max.z : fit.min.z);
        const double along[2] = {Dot(corner, m_right), Dot(corner, m_up)};
        for (int k = 0; k < 2; ++k) low[k] = std::min(low[k], along[k]), high[k] = std::max(high[k], along[k]);
    }
    // The floor prevents a division by zero when the box is flat along a view direction; the other
    // direction then normally decides the scale.
    const double spanRight = std::max(high[0] - low[0], 1e-12), spanUp = std::max(high[1] - low[1], 1e-12);
    // A 300 x 200 panel leaves 272 x 160 after margins and caption. A box spanning 100 x 40 gives
    // the ratios 2.72 and 4, and the smaller one keeps it inside undistorted.
    m_scale = std::min((width - 2 * kPanelMargin) / spanRight, (height - 2 * kPanelMargin - kCaptionSize) / spanUp);
    m_centreRight = 0.5 * (low[0] + high[0]);
    m_centreUp = 0.5 * (low[1] + high[1]);
}

// The middle of the fitted box lands on the middle of the panel; points outside the box are not
// clipped.
double DemoPanel::X(const ZrgVector3d& p) const { return left + 0.5 * width + (Dot(p, m_right) - m_centreRight) * m_scale; }

double DemoPanel::Y(const ZrgVector3d& p) const
{
    // Centres the box in the area under the caption and flips the sign, as page y grows downwards.
    return top + kCaptionSize + 0.5 * (height - kCaptionSize) - (Dot(p, m_up) - m_centreUp) * m_scale;
}

DemoPicture::DemoPicture(double width, double height, const std::string& title) : m_width(width), m_height(height + kTitleHeight)
{
    m_body += "<text x=\"10\" y=\"22\" font-size=\"16\">" + Escaped(title) + "</text>\n";
}

DemoPanel DemoPicture::AddPanel(double left, double top, double width, double height, const std::string& viewName, const ZrgVector3d& right,
                                const ZrgVector3d& up, const ZrgBoundingBox& fit)
{
    // The panel stores its top with the title strip already added, so drawing through its X and Y
    // must not add it again.
    const DemoPanel panel(left, top + kTitleHeight, width, height, right, up, fit);
    // The format string itself closes one attribute and opens the next, which lets one call write
    // both numbers.
    m_body += "<rect x=\"" + Format("%.1f\" y=\"%.1f", panel.left, panel.top) + "\" width=\"" +
              Format("%.1f\" height=\"%.1f", panel.width, panel.height) + "\" fill=\"none\" stroke=\"#cccccc\"/>\n";
    m_body += "<text x=\"" + Format("%.1f\" y=\"%.1f", panel.left + 6, panel.top + kCaptionSize + 2) + "\" font-size=\"" +
              Format("%.0f", kCaptionSize, 0) + "\" fill=\"#555555\">" + Escaped(viewName) + "</text>\n";
    return panel;
}

// The colour goes in unescaped and must be valid attribute text. Opacity and dashes are written
// only when they differ from a solid, opaque line.
std::string DemoPicture::StrokeAttributes(const DemoStroke& stroke) const
{
    std::string out = std::string("fill=\"none\" stroke=\"") + stroke.colour + "\" stroke-width=\"" + Format("%.2g", stroke.width, 0) + "\"";
    if (stroke.opacity < 1.0) out += " stroke-opacity=\"" + Format("%.2g", stroke.opacity, 0) + "\"";
    if (stroke.dashed) out += " stroke-dasharray=\"5 3\"";
    return out;
}

void DemoPicture::Polyline(const DemoPanel& panel, const std::vector<ZrgVector3d>& points, const DemoStroke& stroke)
{
    if (points.empty()) return;
    m_body += "<polyline " + StrokeAttributes(stroke) + " points=\"";
    for (const ZrgVector3d& p : points) m_body += Format("%.1f,%.1f ", panel.X(p), panel.Y(p));
    m_body += "\"/>\n";
}

void DemoPicture::Segment(const DemoPanel& panel, const ZrgVector3d& a, const ZrgVector3d& b, const DemoStroke& stroke)
{
    Polyline(panel, {a, b}, stroke);
}

void DemoPicture::Triangle(const DemoPanel& panel, const ZrgVector3d& a, const ZrgVector3d& b, const ZrgVector3d& c, const std::string& colour)
{
    m_body += "<polygon fill=\"" + colour + "\" stroke=\"" + colour + "\" stroke-width=\"0.3\" points=\"";
    for (const ZrgVector3d* p : {&a, &b, &c}) m_body += Format("%.1f,%.1f ", panel.X(*p), panel.Y(*p));
    m_body += "\"/>\n";
}

void DemoPicture::Outline(const DemoPanel& panel, const std::vector<ZrgVector3d>& points, const DemoStroke& stroke)
{
    // Andrew's monotone chain over the points in page coordinates.
    struct Point2 {
        double x, y;
    };
    std::vector<Point2> page;
    // The hull is taken after projection, because which points lie on the silhouette depends on
    // the panel's view.
    for (const ZrgVector3d& p : points) page.push_back({panel.X(p), panel.Y(p)});
    // The chain needs the points ordered by x, then y.
    std::sort(page.begin(), page.end(), [](const Point2& a, const Point2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (page.size() < 3) return;
    // Twice the signed area of o, a, b: (0,0), (1,0), (1,1) gives 1. Zero means collinear or
    // repeated points, which the loops below drop along with turns the wrong way.
    const auto turn = [](const Point2& o, const Point2& a, const Point2& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    // Each of the two passes adds a point at most once, so twice the count is enough room.
    std::vector<Point2> hull(2 * page.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], page[i]) <= 0) --k;
        hull[k++] = page[i];
    }
    // The way back starts at the second-last point, since the last is already on the hull. The
    // bound lower stops this pass from popping points of the first chain.
    for (std::size_t i = page.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], page[i]) <= 0) --k;
        hull[k++] = page[i];
    }
    m_body += "<polygon " + StrokeAttributes(stroke) + " points=\"";
    // The last hull entry repeats the first and is left out, as a polygon closes itself.
    for (std::size_t i = 0; i + 1 < k; ++i) m_body += Format("%.1f,%.1f ", hull[i].x, hull[i].y);
    m_body += "\"/>\n";
}

void DemoPicture::Text(double x, double y, const std::string& text, double size)
{
    m_body += "<text x=\"" + Format("%.1f\" y=\"%.1f", x, y + kTitleHeight) + "\" font-size=\"" + Format("%.0f", size, 0) + "\">" + Escaped(text) +
              "</text>\n";
}

void DemoPicture::Legend(const std::vector<DemoLegendEntry>& entries)
{
    // Rows are placed at the current page bottom and extend it, so a second call continues below
    // the first.
    m_height += 6;
    for (const DemoLegendEntry& entry : entries) {
        // The sample line runs through the middle of the row; the text baseline sits 4 lower to
        // look centred on it.
        const double y = m_height + kLegendRow / 2;
        m_body += "<line x1=\"10\" y1=\"" + Format("%.1f\" x2=\"40\" y2=\"%.1f", y, y) + "\" " + StrokeAttributes(entry.stroke) + "/>\n";
        m_body += "<text x=\"48\" y=\"" + Format("%.1f", y + 4, 0) + "\" font-size=\"13\">" + Escaped(entry.meaning) + "</text>\n";
        m_height += kLegendRow;
    }
}

bool DemoPicture::Save(const std::string& path) const
{
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    std::fprintf(file, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" font-family=\"sans-serif\">\n", m_width, m_height + 6);
    std::fprintf(file, "<rect width=\"100%%\" height=\"100%%\" fill=\"white\"/>\n");
    // Written with fputs because a percent sign in a title or label would be taken as a conversion
    // by fprintf.
    std::fputs(m_body.c_str(), file);
    std::fputs("</svg>\n", file);
    // Closing flushes what is still buffered, so a failure at that point also makes the result
    // false.
    return std::fclose(file) == 0;
}
