#pragma once
// The positions of every section of the house as functions of the three counts,
// the roof-pair slot numbering, and the layout builder.

namespace core {

struct HouseLayout {
    int c = 15; // customer requirements
    int t = 20; // technical requirements
    int o = 0;  // 1 = one competitor, 0 = two

    int rows() const { return c + 13 - o; }
    int rowDirection() const { return 0; }
    int rowHeadings() const { return 1; } // the heading texts of the technical and rating columns
    int colNames() const { return 0; }    // customer requirements and the evaluation rows' names
    int columns() const { return t + 15 - o; }
    int customerRow(int j) const { return j + 6; }
    int technicalColumn(int k) const { return k + 6; }
    int colImportance() const { return 6; }
    int colRatingA() const { return t + 7; }
    int colRatingB() const { return t + 8; } // two competitors only
    int colOwn() const { return t + 9 - o; }
    int colTarget() const { return t + 10 - o; }
    int colRatio() const { return t + 11 - o; }
    int colSalesPoint() const { return t + 12 - o; }
    int colAbsWeight() const { return t + 13 - o; }
    int colRelWeight() const { return t + 14 - o; }
    int rowAbsImportance() const { return c + 7; }
    int rowRelImportance() const { return c + 8; }
    int rowTechA() const { return c + 9; }
    int rowTechB() const { return c + 10; } // two competitors only
    int rowTechOwn() const { return c + 11 - o; }
    int rowImprovementTarget() const { return c + 12 - o; }
};

// The layout of the counts in the globals.
HouseLayout CurrentLayout();
bool CountsInRange(int customers, int technicals, int singleCompetitor);

// Roof pairs (a, b), a < b, distance d = b - a: slots numbered by d, then a, from 1.
int RoofSlot(int a, int d, int t);
int RoofSlotCount(int t);
// The pair of a slot; false when m is no slot of t.
bool RoofPairOfSlot(int m, int t, int* a, int* d);
// Fixed colours of the house: direction symbols, the index blocks and the three
// relationship strengths (cells and legend swatches).
constexpr unsigned kDirectionColour = 0xC080FF;
constexpr unsigned kSatisfactionColour = 0x00E080;
constexpr unsigned kEvaluationColour = 0x00FFFF;
constexpr unsigned kStrongColour = 0x0000FF;
constexpr unsigned kModerateColour = 0xFF8800;
constexpr unsigned kWeakColour = 0x606060;
// Colours that mark a pair.
constexpr unsigned kPositiveMark = 0x800000;
constexpr unsigned kNegativeMark = 0x0060C0;

// Lays down an empty house for the counts in the globals. Refuses (false, the
// house unchanged) counts outside customers 3-15, technicals 3-20, mode 0-1.
bool BuildHouse();

// The grid's height under a roof canvas of the given height: what the screen
// leaves after the roof, the window's caption and frame and the status bar.
int GridHeightFor(int roofCanvasHeight);
// The corner canvas under the grid's first row, cleared, with its diagonals.
void PlaceCornerCanvas();
// The three captions on the corner canvas, placed by its height.
void PlaceCornerCaptions();
// The roof's two frame lines, as high as the roof canvas.
void PlaceRoofFrameLines();
// The grid's two border lines at its top-left corner, spanning the largest house.
void PlaceGridBorderLines();
// Heading labels 1 to 29 over grid rows 1 to 6 (top and height).
void PlaceHeadingRows();
// Places the marking-mode rows beside the roof (swatches, captions, boxes).
void PlaceMarkingModeRows();
// Draws the roof lattice on the roof canvas with its pen.
void DrawRoofLattice();
// Gives the roof one fresh label per pair of t requirements (template look,
// theme background, default pointer, no tip) and records t in roofTechnicalCount.
void RebuildRoofLabels(int t);
// Places the roof label of slot m (pair a, distance d) on the canvas.
void PlaceRoofLabel(int slot, int a, int d);
// Draws the two diagonals of the corner canvas.
void DrawCornerDiagonals();
// Whether the line charts are zoomed (the first chart's top is not 0).
bool ChartsZoomed();

} // namespace core
