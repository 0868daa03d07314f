#pragma once

#include <QString>

#include "model/state/model_state.h"

class QWidget;

namespace tarrow::screens {
class RunGraph;
}

namespace tarrow::qt {

class Host;

// "Save graph as picture...": asks for a PNG or SVG file and writes the picture of the graph
// to it. Returns the full path of the file written, empty when nothing was; a file that cannot
// be written is reported as a failure.
QString saveGraphPicture(QWidget* parent, Host& host, const screens::RunGraph& graph);

}  // namespace tarrow::qt
