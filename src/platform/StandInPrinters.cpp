// Stand-in printers for tests: they accept what their description says and
// record each job's drawing instead of printing it.
#include "platform/PrinterDriver.h"

namespace {

// Each job hands its record to the sink once: from EndDoc, or from the destructor when the job is
// dropped before EndDoc. m_done keeps the second path from repeating the first.
class StandInJob : public RecordingCanvas {
public:
    StandInJob(const CanvasPage& page, RecordedJob job, bool failAtEnd, std::function<void(RecordedJob)> sink)
        : RecordingCanvas(page), m_job(std::move(job)), m_failAtEnd(failAtEnd), m_sink(std::move(sink))
    {
    }

    ~StandInJob() override
    {
        // An abandoned job still reaches the sink, with what was drawn so far and `sent` false.
        if (!m_done)
            finish(false);
    }

    bool EndDoc() override
    {
        if (m_done)
            return false;
        // The base class ends the document first, because finish copies m_recording as it stands
        // at that moment.
        RecordingCanvas::EndDoc();
        // A job set to fail at its end is still delivered with its drawing; only `sent` and the
        // result are false.
        finish(!m_failAtEnd);
        return !m_failAtEnd;
    }

private:
    void finish(bool sent)
    {
        // Set before the sink runs, so that even a sink that throws out of EndDoc is not called
        // again by the destructor.
        m_done = true;
        m_job.recording = m_recording;
        m_job.sent = sent;
        m_sink(m_job);
    }

    RecordedJob m_job;
    bool m_failAtEnd;
    bool m_done = false;
    std::function<void(RecordedJob)> m_sink;
};

// Answers come from the description find() gives for a name; an unknown name is refused by every
// accepts method and by startJob.
class StandInPrinters : public PrinterDriver {
public:
    StandInPrinters(const QList<StandInPrinter>& printers, std::function<void(RecordedJob)> sink)
        : m_printers(printers), m_sink(std::move(sink))
    {
    }

    QStringList printerNames() const override
    {
        QStringList names;
        for (const StandInPrinter& p : m_printers)
            names << p.name;
        return names;
    }

    QString defaultPrinter() const override { return m_printers.isEmpty() ? QString() : m_printers.first().name; }

    PrinterSettings defaultsOf(const QString& name) const override
    {
        // An unknown name still gets settings carrying that name, the rest as PrinterSettings
        // starts them.
        PrinterSettings s;
        s.DeviceName = name;
        if (const StandInPrinter* p = find(name)) {
            s.PaperSize = p->defaultPaper;
            s.ColorMode = p->colour ? PrinterCode::Colour : PrinterCode::BlackAndWhite;
        }
        return s;
    }

    bool acceptsPaper(const QString& name, int code) const override
    {
        const StandInPrinter* p = find(name);
        // The range is tested before the list: 42 is refused even if listed, and an empty list
        // accepts 1 to 41.
        if (!p || code < 1 || code > 41)
            return false;
        return p->papers.isEmpty() || p->papers.contains(code);
    }

    bool acceptsOrientation(const QString& name, int orientation) const override
    {
        const StandInPrinter* p = find(name);
        // A printer with keepsOrientation refuses both values, portrait included.
        return p && !p->keepsOrientation && (orientation == PrinterCode::Portrait || orientation == PrinterCode::Landscape);
    }

    bool acceptsColorMode(const QString& name, int mode) const override
    {
        const StandInPrinter* p = find(name);
        return p && (mode == PrinterCode::BlackAndWhite || (mode == PrinterCode::Colour && p->colour));
    }

    bool acceptsQuality(const QString& name, int quality) const override
    {
        const StandInPrinter* p = find(name);
        // This test needs HighQuality to be the lowest quality code and DraftQuality the highest.
        if (!p || quality < PrinterCode::HighQuality || quality > PrinterCode::DraftQuality)
            return false;
        return p->qualities.isEmpty() || p->qualities.contains(quality);
    }

    bool acceptsDuplex(const QString& name, int duplex) const override
    {
        const StandInPrinter* p = find(name);
        return p && (duplex == PrinterCode::OneSided
                     || (p->twoSided && (duplex == PrinterCode::TwoSidedLongEdge || duplex == PrinterCode::TwoSidedShortEdge)));
    }

    std::unique_ptr<Canvas> startJob(const PrinterSettings& settings, const QString& documentName) override
    {
        const StandInPrinter* p = find(settings.DeviceName);
        // No job exists in these cases, so the sink hears nothing.
        if (!p || p->failure == StandInPrinter::Failure::AtStart)
            return nullptr;
        CanvasPage page = RecordedA4Page;
        // The settings are recorded as given, without asking the accepts methods; landscape only
        // swaps the sides of this copy of the page.
        if (settings.Orientation == PrinterCode::Landscape) {
            std::swap(page.width, page.height);
            std::swap(page.scaleWidth, page.scaleHeight);
        }
        RecordedJob job;
        job.document = documentName;
        job.settings = settings;
        // m_sink is copied, not moved, so that later jobs have it too.
        return std::make_unique<StandInJob>(page, job, p->failure == StandInPrinter::Failure::AtEnd, m_sink);
    }

private:
    // The pointer leads into m_printers, which must not change while it is used. Of equal names
    // the first wins.
    const StandInPrinter* find(const QString& name) const
    {
        for (const StandInPrinter& p : m_printers) {
            if (p.name == name)
                return &p;
        }
        return nullptr;
    }

    QList<StandInPrinter> m_printers;
    std::function<void(RecordedJob)> m_sink;
};

} // namespace

// `sink` must hold a function, as finish calls it unchecked.
std::unique_ptr<PrinterDriver> MakeStandInPrinters(const QList<StandInPrinter>& printers,
                                                   std::function<void(RecordedJob)> sink)
{
    return std::make_unique<StandInPrinters>(printers, std::move(sink));
}
