#pragma once
// Reading printed texts back from a recording canvas in the print tests.

#include "platform/RecordingCanvas.h"

#include <QString>
#include <gtest/gtest.h>

// The recorded text equal to `text` (the first one, or the nth); a failure
// and an empty text when it was not printed.
inline const RecordedText& FindRecordedText(const CanvasRecording& r, const QString& text, int nth = 0)
{
    for (const RecordedText& t : r.texts) {
        if (t.text == text && nth-- == 0)
            return t;
    }
    static RecordedText none;
    ADD_FAILURE() << "not printed: " << text.toStdString();
    return none;
}

// The width the recording canvas gives the text in its font.
inline double RecordedWidth(const RecordedText& t)
{
    return RecordingCanvas::FixedTextWidth(t.text, t.font);
}
