// The printer: one print document at a time on a QPrinter at 300 dpi, A4
// portrait unless the page set-up says otherwise, the whole sheet as the page.
// Its canvas has the picture canvas's state and operations (pen, brush, font
// in points at the printer's resolution, lines, arcs, ellipses, rectangles,
// text by its top-left corner, a stretched bitmap), drawn as vectors through
// QPainter, so that the texts of a PDF can be read back. The print dialog and
// the page set-up go through the dialogs' seam; TSortieImpression sends the
// documents of a test to a file and records every drawing call.
#pragma once

#include "canevas.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

class QBuffer;
class QFileDevice;
class QPainter;
class QPdfWriter;
class QPrinter;

// One drawing call as the printer's canvas received it, with the state it drew
// with. Lines: p1 to p2. Rectangles, ellipses, arcs, pictures: the box p1–p2,
// and for an arc the rays through p3 and p4.
struct TTraceImpression {
    enum Genre { ligne, rectangle, ellipse, arc, ecrit, dessin, nouvelle_page };
    Genre genre = ligne;
    QPoint p1, p2, p3, p4;
    QString texte;
    TPlume plume;
    TPinceau pinceau;
    TPolice police;
    QImage image;
    int page = 1;
};
using TJournalImpression = std::vector<TTraceImpression>;

// The pixel height of a font size in points at the printer's resolution.
int pixels_impression(int points);

class TCanevasImpression {
public:
    TPlume Pen;
    TPinceau Brush;
    TPolice Font;

    QPoint PenPos() const { return position_; }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // The text's top-left corner at (x, y); its cell is not painted.
    void TextOut(int x, int y, const QString &texte);
    int TextWidth(const QString &texte) const;
    int TextHeight(const QString &texte) const;
    // The picture stretched into the rectangle from (r.left, r.top) to
    // (r.right + 1, r.bottom + 1).
    void StretchDraw(const QRect &r, const QImage &image);

    // Every call also goes to the journal when one is set. Without a painter
    // (no document under way) the calls are only recorded.
    void set_journal(TJournalImpression *j) { journal_ = j; }
    void set_peintre(QPainter *p) { peintre_ = p; }
    void set_page(int n) { page_ = n; }
    // The font as Qt draws it on the page.
    QFont qfont() const;
    // The font for that device's resolution (none: the screen's).
    QFont police(const QPaintDevice *appareil) const;

private:
    void noter(TTraceImpression t);
    void preparer_plume();
    // A rectangle or an ellipse in its box, filled with the brush.
    void forme(TTraceImpression::Genre genre, int x1, int y1, int x2, int y2);
    QPainter *peintre_ = nullptr;
    TJournalImpression *journal_ = nullptr;
    QPoint position_{0, 0};
    int page_ = 1;
};

namespace imprimante {

class TImprimante {
public:
    TImprimante();
    ~TImprimante();
    TImprimante(const TImprimante &) = delete;
    TImprimante &operator=(const TImprimante &) = delete;

    TCanevasImpression &Canvas() { return canevas_; }
    // The sheet in device pixels (210 × 297 mm at 300 dpi: 2480 × 3508).
    int PageWidth() const;
    int PageHeight() const;
    int PageNumber() const { return page_; }
    bool Printing() const { return en_cours_; }

    // Starts a document. False, with nothing started, when the printer or its
    // file cannot be opened; erreur() then says why, in French.
    bool BeginDoc();
    void NewPage();
    // Ends the document. False when it could not be finished (a file that
    // could not be written whole: a full disk, a device that refuses it);
    // no part of it is then left in the file's place.
    bool EndDoc();
    // Ends a document that is under way without finishing it; nothing is
    // left of it.
    void Abort();
    QString erreur() const { return erreur_; }

    QPrinter &qprinter() { return *printer_; }

private:
    // Drops the file of a document not finished.
    void abandonner_fichier();
    QPrinter *printer_;
    // A document to a PDF file is made in memory and written to its file,
    // opened when it starts, once it is whole: every write is checked.
    std::unique_ptr<QBuffer> tampon_;
    std::unique_ptr<QPdfWriter> pdf_;
    std::unique_ptr<QFileDevice> fichier_;
    QString nom_fichier_;
    QPainter *peintre_ = nullptr;
    TCanevasImpression canevas_;
    bool en_cours_ = false;
    int page_ = 0;
    QString erreur_;
};

// The program's printer, made at its first use.
TImprimante &Printer();

// The platform's print dialog: true when the user asks to print. The
// document takes the given name; printed to a file, the file proposed is
// that name with ".pdf" in the current folder (a printer chosen before stays
// the one proposed).
bool dialogue_impression(const QString &document = QString());
// The printer set-up dialog; its answer is the user's.
void dialogue_mise_en_page();

// Tests: while it lives, every document goes to this PDF file (nowhere when
// the name is empty: the drawing is only recorded) and every drawing call,
// new pages included, to the journal when one is given.
class TSortieImpression {
public:
    explicit TSortieImpression(const QString &fichier_pdf, TJournalImpression *journal = nullptr);
    ~TSortieImpression();
    TSortieImpression(const TSortieImpression &) = delete;
    TSortieImpression &operator=(const TSortieImpression &) = delete;

    QString fichier() const { return fichier_; }
    TJournalImpression *journal() const { return journal_; }
    // Documents started and ended while it lived.
    int documents_commences = 0;
    int documents_finis = 0;

    static TSortieImpression *courante();

private:
    QString fichier_;
    TJournalImpression *journal_;
};

} // namespace imprimante
