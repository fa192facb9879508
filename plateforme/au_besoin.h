// Controls made at their first reach rather than with their window. A part
// of a window hidden at start (a panel and what it holds) costs the start
// each of its controls; made at the first reach of any of them, by a command,
// a reset or a test, it costs nothing in the runs that never show it.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <utility>

// A part of a window: the routine that makes its controls, run once, at the
// first reach of any of them.
class TPartieAuBesoin {
public:
    explicit TPartieAuBesoin(std::function<void()> faire) : faire_(std::move(faire)) {}
    TPartieAuBesoin(const TPartieAuBesoin &) = delete;
    TPartieAuBesoin &operator=(const TPartieAuBesoin &) = delete;

    // Made, or being made (a control its routine reaches before making it is
    // found empty).
    bool faite() const { return faite_; }
    void faire()
    {
        if (faite_)
            return;
        faite_ = true;
        faire_();
    }

    // The controls of its top ones (hauts) that take the focus, noted by its
    // routine in the order they were made, for ordonner_tabulation.
    void noter_tabulation(const QList<QWidget *> &hauts);
    bool dans_la_tabulation(const QWidget *w) const;

private:
    friend void ordonner_tabulation(QWidget *, std::initializer_list<const TPartieAuBesoin *>);
    std::function<void()> faire_;
    bool faite_ = false;
    QList<QPointer<QWidget>> tabulation_;
};

// Qt puts a control made late at the end of its window's tab order: the
// parts made are put back in the order they had made with their window, each
// one's controls in turn, the parts in the order given, after `avant` (the
// last control made before them then that takes the focus).
void ordonner_tabulation(QWidget *avant, std::initializer_list<const TPartieAuBesoin *> parties);

// A control of such a part. It stands for the pointer to the control:
// reaching it (->, *, as a T *, or copying it) makes its part first.
template <class T>
class TAuBesoin {
public:
    explicit TAuBesoin(TPartieAuBesoin &partie) : partie_(&partie) {}
    // A copy is the control itself, made.
    TAuBesoin(const TAuBesoin &o) : p_(o.get()) {}
    TAuBesoin &operator=(const TAuBesoin &) = delete;
    // The part's routine gives each control.
    TAuBesoin &operator=(T *p)
    {
        p_ = p;
        return *this;
    }

    T *get() const
    {
        if (!p_ && partie_)
            partie_->faire();
        return p_;
    }
    operator T *() const { return get(); }
    T *operator->() const { return get(); }
    T &operator*() const { return *get(); }
    // The control when its part is made, nullptr otherwise: makes nothing.
    T *fait() const { return p_; }

private:
    T *p_ = nullptr;
    TPartieAuBesoin *partie_ = nullptr;
};

// An array of such controls, reached by their index.
template <class T, std::size_t N>
class TTableauAuBesoin {
public:
    explicit TTableauAuBesoin(TPartieAuBesoin &partie) : partie_(&partie) {}
    TTableauAuBesoin(const TTableauAuBesoin &) = delete;
    TTableauAuBesoin &operator=(const TTableauAuBesoin &) = delete;

    T *operator[](std::size_t i) const
    {
        partie_->faire();
        return p_[i];
    }
    // The part's routine gives each control.
    T *&a_donner(std::size_t i) { return p_[i]; }
    // The controls as they stand, made or not (nullptr): makes nothing.
    const std::array<T *, N> &faits() const { return p_; }

private:
    std::array<T *, N> p_{};
    TPartieAuBesoin *partie_ = nullptr;
};

namespace construction {

// The top controls of a part made after its window, under `suivant` (a
// sibling made after them then) in the stacking order, as when they were made
// with it.
void placer_sous(const QList<QWidget *> &hauts, QWidget *suivant);

} // namespace construction
