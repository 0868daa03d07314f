#pragma once

namespace tarrow::qt {

// Clears the upper halves of the processor's AVX registers where it has them. Some of the
// drawing code a window runs leaves them in use, and until they are cleared every SSE
// instruction of the model pays a transition penalty: the 24-hour example stepped after
// QApplication has started runs about six times slower. Called before each frame's steps.
void clearUpperVectorState();

}  // namespace tarrow::qt
