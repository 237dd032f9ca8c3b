#pragma once
// The name a PDF print takes, held from the job's start to its end by a
// claim beside it: the file "<name>.pdf.part" the job writes into, locked
// (the system's lock on the open file) for the life of the job. The system
// lets the lock go when the program ends, however it ends, so the next
// print recognises the claim of a killed job and clears it; no empty file
// ever holds the document's own name.

#include <QString>

class PdfNameClaim {
public:
    // Claims the first of "stem.pdf", "stem (2).pdf", ... in the folder that
    // no file holds and no running job claims; the claims (and the empty
    // files an older kind of claim left) of jobs whose program has ended are
    // cleared on the way. Not held when none can be claimed.
    PdfNameClaim(const QString& folder, const QString& stem);
    // A claim neither placed nor given up gives its name back.
    ~PdfNameClaim();
    PdfNameClaim(const PdfNameClaim&) = delete;
    PdfNameClaim& operator=(const PdfNameClaim&) = delete;

    bool held() const { return m_lock >= 0; }
    // The document's file ("" when not held) and the file the job writes.
    const QString& target() const { return m_target; }
    QString partial() const;
    // Puts the written partial file under the target's name, never in place
    // of another file, and lets the claim go: only a whole document (ending
    // in "%%EOF"), synced to the disk and closed without an error, and the
    // folder synced after. False (the partial file gone) when it cannot.
    bool place();
    // Lets the claim go, the partial file with it.
    void giveUp();

private:
    QString m_target;
    int m_lock = -1;
};
