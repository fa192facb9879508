#include "imprimante.h"

#include "dialogues.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int resolution_impression = 300;
}

int pixels_impression(int points)
{
    // The platform's multiply-divide, rounded half away from zero.
    const int n = points * resolution_impression;
    // Adding half the divisor rounds: 10 points give 3000, then 3036 / 72 = 42. Integer division
    // truncates towards zero, so a negative size is negated first and -10 gives -42.
    return n >= 0 ? (n + 36) / 72 : -((-n + 36) / 72);
}

// ---- canvas ------------------------------------------------------------

QFont TCanevasImpression::qfont() const
{
    return police(nullptr);
}

QFont TCanevasImpression::police(const QPaintDevice *appareil) const
{
    // A report writes thousands of texts in a handful of fonts: each one is
    // built once, and once for the printer's resolution, so that it finds
    // its glyphs at once.
    struct Connue {
        QString nom;
        int taille, style, hauteur, dpi;
        QFont police;
    };
    static std::vector<Connue> connues;
    const int dpi = appareil ? appareil->logicalDpiY() : 0;
    for (const Connue &c : connues)
        if (c.taille == Font.Size && c.style == Font.Style && c.hauteur == Font.Height && c.dpi == dpi
            && c.nom == Font.Name)
            return c.police;
    QFont f = qpolice(Font.Name, Font.Size, Font.Style);
    f.setPixelSize(qMax(1, Font.Height != 0 ? qAbs(Font.Height) : pixels_impression(Font.Size)));
    // Outlines on paper: the screen's unhinted, aliased rule would cut the
    // glyphs at their hinted bounds.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferMatch | QFont::ForceOutline));
    f.setHintingPreference(QFont::PreferNoHinting);
    if (appareil)
        f = QFont(f, appareil);
    connues.push_back({Font.Name, Font.Size, Font.Style, Font.Height, dpi, f});
    return f;
}

void TCanevasImpression::noter(TTraceImpression t)
{
    if (!journal_)
        return;
    // The state is copied at the time of the call, so later changes to the pen, brush or font
    // leave the entry as it was.
    t.plume = Pen;
    t.pinceau = Brush;
    t.police = Font;
    t.page = page_;
    journal_->push_back(std::move(t));
}

void TCanevasImpression::preparer_plume()
{
    if (Pen.Style == psClear) {
        peintre_->setPen(Qt::NoPen);
        return;
    }
    QPen q(qcouleur(Pen.Color));
    // A width of 0 or less is drawn one pixel wide; styles other than dot and dash come out solid.
    q.setWidth(qMax(1, Pen.Width));
    q.setStyle(Pen.Style == psDot ? Qt::DotLine : Pen.Style == psDash ? Qt::DashLine : Qt::SolidLine);
    peintre_->setPen(q);
}

// Not recorded by itself: the move shows up as p1 of the next line.
void TCanevasImpression::MoveTo(int x, int y) { position_ = QPoint(x, y); }

void TCanevasImpression::LineTo(int x, int y)
{
    TTraceImpression t;
    t.genre = TTraceImpression::ligne;
    t.p1 = position_;
    t.p2 = QPoint(x, y);
    noter(t);
    if (peintre_) {
        preparer_plume();
        peintre_->drawLine(position_, QPoint(x, y));
    }
    position_ = QPoint(x, y);
}

namespace {
// The box of the picture canvas's rules: the right and bottom edges left out.
QRectF boite(int x1, int y1, int x2, int y2)
{
    // The corners may come in any order. From 10 to 20 the box runs from 10 to 19, so a one-pixel
    // outline covers pixels 10 to 19.
    return QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)),
                  QPointF(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}
} // namespace

void TCanevasImpression::forme(TTraceImpression::Genre genre, int x1, int y1, int x2, int y2)
{
    TTraceImpression t;
    t.genre = genre;
    t.p1 = QPoint(x1, y1);
    t.p2 = QPoint(x2, y2);
    noter(t);
    // An empty box is recorded but not painted: with the edge left out, 10 to 10 would become 10
    // to 9.
    if (!peintre_ || x1 == x2 || y1 == y2)
        return;
    preparer_plume();
    peintre_->setBrush(Brush.Style == bsSolid ? QBrush(qcouleur(Brush.Color)) : QBrush(Qt::NoBrush));
    if (genre == TTraceImpression::ellipse)
        peintre_->drawEllipse(boite(x1, y1, x2, y2));
    else
        peintre_->drawRect(boite(x1, y1, x2, y2));
}

void TCanevasImpression::Rectangle(int x1, int y1, int x2, int y2)
{
    forme(TTraceImpression::rectangle, x1, y1, x2, y2);
}

void TCanevasImpression::Ellipse(int x1, int y1, int x2, int y2)
{
    forme(TTraceImpression::ellipse, x1, y1, x2, y2);
}

void TCanevasImpression::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    TTraceImpression t;
    t.genre = TTraceImpression::arc;
    t.p1 = QPoint(x1, y1);
    t.p2 = QPoint(x2, y2);
    t.p3 = QPoint(x3, y3);
    t.p4 = QPoint(x4, y4);
    noter(t);
    if (!peintre_)
        return;
    const QPainterPath chemin = chemin_arc(x1, y1, x2, y2, x3, y3, x4, y4);
    if (chemin.isEmpty())
        return;
    preparer_plume();
    // drawPath also fills, and the painter may still hold the brush of an earlier shape.
    peintre_->setBrush(Qt::NoBrush);
    peintre_->drawPath(chemin);
}

void TCanevasImpression::TextOut(int x, int y, const QString &texte)
{
    TTraceImpression t;
    t.genre = TTraceImpression::ecrit;
    t.p1 = QPoint(x, y);
    t.texte = texte;
    noter(t);
    const int largeur = TextWidth(texte);
    if (peintre_) {
        // No cell painted under the text: on paper it would only hide the
        // descenders of the line above when the line unit is small.
        const QFont f = police(peintre_->device());
        const QFontMetrics fm(f);
        peintre_->setFont(f);
        peintre_->setPen(qcouleur(Font.Color));
        peintre_->drawText(QPoint(x, y + fm.ascent()), texte);
    }
    position_ = QPoint(x + largeur, y);
}

int TCanevasImpression::TextWidth(const QString &texte) const
{
    return QFontMetrics(police(peintre_ ? peintre_->device() : nullptr)).horizontalAdvance(texte);
}

int TCanevasImpression::TextHeight(const QString &) const
{
    return QFontMetrics(police(peintre_ ? peintre_->device() : nullptr)).height();
}

void TCanevasImpression::StretchDraw(const QRect &r, const QImage &image)
{
    TTraceImpression t;
    t.genre = TTraceImpression::dessin;
    t.p1 = r.topLeft();
    // QRect's bottom right is inclusive: a 10 by 10 picture at the origin ends at (9, 9) and is
    // recorded as (10, 10), like the other boxes.
    t.p2 = r.bottomRight() + QPoint(1, 1);
    t.image = image;
    noter(t);
    if (peintre_ && !image.isNull())
        peintre_->drawImage(r, image);
}

// ---- printer -----------------------------------------------------------

namespace imprimante {

namespace {
TSortieImpression *g_sortie = nullptr;
TImprimante *g_imprimante = nullptr;
// The print dialog, kept from one accepted print to the next.
QPrintDialog *g_dialogue = nullptr;

void detruire_imprimante()
{
    delete g_dialogue;
    g_dialogue = nullptr;
    delete g_imprimante;
    g_imprimante = nullptr;
}
} // namespace

TImprimante::TImprimante() : printer_(new QPrinter(QPrinter::HighResolution))
{
    printer_->setResolution(resolution_impression);
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setPageOrientation(QPageLayout::Portrait);
    // The whole sheet is the page, its origin at the sheet's corner.
    printer_->setFullPage(true);
    printer_->setDocName(QStringLiteral("Kinovar"));
}

TImprimante::~TImprimante()
{
    // The painter works on the printer, so a document under way must be ended before the printer
    // is deleted.
    Abort();
    delete printer_;
}

// From the sheet in millimetres: Qt's own pixel size goes through whole
// points, which would make an A4 sheet 2479 pixels wide.
int TImprimante::PageWidth() const
{
    // For A4, 210 × 300 / 25.4 = 2480.3, rounded to 2480.
    return qRound(printer_->paperRect(QPrinter::Millimeter).width() * printer_->resolution() / 25.4);
}

int TImprimante::PageHeight() const
{
    return qRound(printer_->paperRect(QPrinter::Millimeter).height() * printer_->resolution() / 25.4);
}

namespace {

// A file written beside its place ("nom.XXXXXX", with the permissions of the
// file it replaces, or the usual ones) and put there by a rename once whole:
// a failed write leaves nothing of itself, and an earlier file of that name
// as it was. Not synced: a report is read at once, not kept through a power
// cut, and a sync would make the print wait for the disk.
class TFichierEntier : public QFile {
public:
    explicit TFichierEntier(const QString &cible)
    {
        // A link is followed: the file it names is the one replaced.
        const QFileInfo info(cible);
        cible_ = QFile::encodeName(info.isSymLink() ? info.symLinkTarget() : cible);
    }
    ~TFichierEntier() override { abandonner(); }

    bool ouvrir()
    {
        struct stat avant {};
        const bool existe = ::stat(cible_.constData(), &avant) == 0;
        int fd = -1;
        for (int essai = 0; essai < 64 && fd < 0; ++essai) {
            static const char lettres[] = "abcdefghijklmnopqrstuvwxyz0123456789";
            QByteArray suffixe(6, 'x');
            for (char &c : suffixe)
                c = lettres[QRandomGenerator::global()->bounded(36)];
            temporaire_ = cible_ + '.' + suffixe;
            fd = ::open(temporaire_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, existe ? 0600 : 0666);
            if (fd < 0 && errno != EEXIST)
                break;
        }
        if (fd < 0) {
            temporaire_.clear();
            return false;
        }
        if (existe)
            ::fchmod(fd, avant.st_mode & 07777);
        if (!open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            abandonner();
            return false;
        }
        return true;
    }

    bool poser()
    {
        if (!flush())
            return false;
        close();
        if (error() != QFileDevice::NoError)
            return false;
        // An earlier file is exchanged with the new one, then removed: a
        // rename over it would make the file system write the new one out at
        // once (ext4 does, so that a crash leaves no empty file), and the
        // print would wait for the disk.
        if (::renameat2(AT_FDCWD, temporaire_.constData(), AT_FDCWD, cible_.constData(), RENAME_EXCHANGE) == 0) {
            ::unlink(temporaire_.constData());
        } else if (::rename(temporaire_.constData(), cible_.constData()) != 0) {
            return false;
        }
        temporaire_.clear();
        return true;
    }

    void abandonner()
    {
        if (isOpen())
            close();
        if (!temporaire_.isEmpty())
            ::unlink(temporaire_.constData());
        temporaire_.clear();
    }

private:
    QByteArray cible_, temporaire_;
};

// The file a PDF document goes to, opened before anything is drawn: a whole
// file put in its place. A device (or the like) is written in place, never
// replaced; opened without waiting, so that a named pipe nobody reads is
// refused, not a hang.
std::unique_ptr<QFileDevice> ouvrir_fichier_pdf(const QString &nom)
{
    const QFileInfo info(nom);
    if (info.exists() && !info.isFile()) {
        const int fd = ::open(QFile::encodeName(nom).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return nullptr;
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        auto f = std::make_unique<QFile>();
        if (!f->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return nullptr;
        }
        return f;
    }
    auto f = std::make_unique<TFichierEntier>(nom);
    if (!f->ouvrir())
        return nullptr;
    return f;
}

// The whole document into its file; false when any part of it failed.
bool ecrire_document(QFileDevice &f, const QByteArray &document)
{
    if (f.write(document) != document.size())
        return false;
    if (auto *e = dynamic_cast<TFichierEntier *>(&f))
        return e->poser();
    if (!f.flush())
        return false;
    f.close();
    return f.error() == QFileDevice::NoError;
}

} // namespace

bool TImprimante::BeginDoc()
{
    erreur_.clear();
    if (en_cours_) {
        erreur_ = QStringLiteral("Une impression est déjà en cours.");
        return false;
    }
    canevas_ = TCanevasImpression();
    TSortieImpression *sortie = g_sortie;
    canevas_.set_journal(sortie ? sortie->journal() : nullptr);
    if (sortie && sortie->fichier().isEmpty()) {
        // Recorded only.
        ++sortie->documents_commences;
    } else {
        nom_fichier_ = sortie ? sortie->fichier()
                       : printer_->outputFormat() == QPrinter::PdfFormat ? printer_->outputFileName()
                                                                         : QString();
        const QString ne_commence_pas =
            QStringLiteral("L'impression ne peut pas commencer : le fichier \"%1\" ne peut pas être écrit.");
        QPaintDevice *support = printer_;
        if (!nom_fichier_.isEmpty()) {
            fichier_ = ouvrir_fichier_pdf(nom_fichier_);
            if (!fichier_) {
                erreur_ = ne_commence_pas.arg(nom_fichier_);
                return false;
            }
            tampon_ = std::make_unique<QBuffer>();
            tampon_->open(QIODevice::WriteOnly);
            pdf_ = std::make_unique<QPdfWriter>(tampon_.get());
            pdf_->setResolution(resolution_impression);
            QPageLayout page = printer_->pageLayout();
            page.setMode(QPageLayout::FullPageMode);
            pdf_->setPageLayout(page);
            pdf_->setTitle(printer_->docName());
            pdf_->setCreator(printer_->creator());
            support = pdf_.get();
        } else {
            printer_->setResolution(resolution_impression);
        }
        auto *p = new QPainter;
        if (!p->begin(support)) {
            delete p;
            erreur_ = nom_fichier_.isEmpty() ? QStringLiteral("L'imprimante ne peut pas commencer l'impression.")
                                             : ne_commence_pas.arg(nom_fichier_);
            abandonner_fichier();
            return false;
        }
        // A paint engine starts with a hairline, and the printer's keeps the
        // pen of the document before; a pen equal to the new painter's own is
        // never sent to it. Sent here, every document starts from the
        // canvas's black solid pen of one pixel.
        p->setPen(Qt::NoPen);
        p->setPen(QPen(QBrush(Qt::black), 1));
        p->setBrush(Qt::SolidPattern);
        p->setBrush(Qt::NoBrush);
        peintre_ = p;
        canevas_.set_peintre(peintre_);
        if (sortie)
            ++sortie->documents_commences;
    }
    en_cours_ = true;
    page_ = 1;
    canevas_.set_page(page_);
    return true;
}

void TImprimante::NewPage()
{
    if (!en_cours_)
        return;
    if (pdf_)
        pdf_->newPage();
    else if (peintre_)
        printer_->newPage();
    ++page_;
    canevas_.set_page(page_);
    if (g_sortie && g_sortie->journal()) {
        TTraceImpression t;
        t.genre = TTraceImpression::nouvelle_page;
        t.page = page_;
        g_sortie->journal()->push_back(t);
    }
}

bool TImprimante::EndDoc()
{
    if (!en_cours_)
        return false;
    en_cours_ = false;
    bool fini = true;
    if (peintre_) {
        fini = peintre_->end();
        delete peintre_;
        peintre_ = nullptr;
    }
    canevas_.set_peintre(nullptr);
    canevas_.set_journal(nullptr);
    if (fini && fichier_) {
        pdf_.reset();
        fini = ecrire_document(*fichier_, tampon_->data());
    }
    if (!fini) {
        erreur_ = nom_fichier_.isEmpty()
                      ? QStringLiteral("L'impression n'a pas pu être terminée.")
                      : QStringLiteral("L'impression n'a pas pu être terminée : le fichier \"%1\" n'a pas pu être "
                                       "écrit en entier (disque plein ou retiré ?) ; il n'en reste rien.")
                            .arg(nom_fichier_);
        abandonner_fichier();
        return false;
    }
    fichier_.reset();
    tampon_.reset();
    if (g_sortie)
        ++g_sortie->documents_finis;
    return true;
}

void TImprimante::Abort()
{
    if (!en_cours_)
        return;
    en_cours_ = false;
    if (peintre_) {
        if (!pdf_)
            printer_->abort();
        peintre_->end();
        delete peintre_;
        peintre_ = nullptr;
    }
    // A half-made document is no document.
    abandonner_fichier();
    canevas_.set_peintre(nullptr);
    canevas_.set_journal(nullptr);
}

void TImprimante::abandonner_fichier()
{
    // A file not put in its place is dropped with its writer; a device keeps
    // what it was given.
    fichier_.reset();
    pdf_.reset();
    tampon_.reset();
}

TImprimante &Printer()
{
    if (!g_imprimante) {
        g_imprimante = new TImprimante;
        // Before the application goes: the printer's plug-in goes with it.
        qAddPostRoutine(detruire_imprimante);
    }
    return *g_imprimante;
}

bool dialogue_impression(const QString &document)
{
    QPrinter &printer = Printer().qprinter();
    const QString nom = document.isEmpty() ? QStringLiteral("Kinovar") : document;
    printer.setDocName(nom);
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setOutputFileName(QDir::current().filePath(nom + QStringLiteral(".pdf")));
    // The dialog is kept from one accepted print to the next: its file name
    // completer takes up to a frame's time to go (its thread and its folder
    // watcher), and a dialog accepted holds what it gave the printer. The
    // file name proposed is written into it again, as a new dialog takes it
    // from the printer. A dialog cancelled goes: the next one shows the
    // printer as it is.
    if (!g_dialogue)
        g_dialogue = new QPrintDialog(&printer);
    else if (auto *fichier = g_dialogue->findChild<QLineEdit *>(QStringLiteral("filename")))
        fichier->setText(printer.outputFileName());
    g_dialogue->setWindowTitle(QStringLiteral("Imprimer"));
    const bool accepte = dialogues::executer(*g_dialogue, QStringLiteral("Imprimer")) == QDialog::Accepted;
    if (!accepte) {
        delete g_dialogue;
        g_dialogue = nullptr;
    }
    return accepte;
}

void dialogue_mise_en_page()
{
    QPageSetupDialog d(&Printer().qprinter());
    d.setWindowTitle(QStringLiteral("Configuration de l'impression"));
    dialogues::executer(d, QStringLiteral("Configuration de l'impression"));
}

TSortieImpression::TSortieImpression(const QString &fichier_pdf, TJournalImpression *journal)
    : fichier_(fichier_pdf), journal_(journal)
{
    g_sortie = this;
}

TSortieImpression::~TSortieImpression()
{
    // An object that is no longer the current one must not cut off the one that replaced it.
    if (g_sortie == this)
        g_sortie = nullptr;
}

TSortieImpression *TSortieImpression::courante() { return g_sortie; }

} // namespace imprimante
