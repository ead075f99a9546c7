// A window of a host's own: the parent window a file manager hands to a
// preview handler, and the children created through it. Header-only, for
// the host program and the tests.
#pragma once

#include "shellext/comtypes.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace ShellExt {

// A parent owns its children through m_children, while m_parent only points back. A top window has
// a null m_parent and belongs to whoever constructed it.
class HostWindow final : public Com::Window
{
public:
    explicit HostWindow(const Com::RECT &rect = {}, HostWindow *parent = nullptr, HostWindow **focus = nullptr)
        : m_rect(rect), m_parent(parent), m_focus(focus ? focus : &m_ownFocus)
    {
    }
    ~HostWindow()
    {
        // Empties the shared focus slot, so that focusedWindow() cannot return a window that is
        // gone.
        if (*m_focus == this)
            *m_focus = nullptr;
    }

    Com::Window *createChild(const Com::RECT &rect) override
    {
        m_children.push_back(std::make_unique<HostWindow>(rect, this, m_focus));
        return m_children.back().get();
    }
    // Erasing the entry in the parent's list deletes this object, so neither this function nor its
    // caller may touch the window afterwards. A top window is in no such list and the call leaves
    // it alone.
    void destroy() override
    {
        if (!m_parent)
            return;
        auto &siblings = m_parent->m_children;
        const auto own = std::find_if(siblings.begin(), siblings.end(), [&](const auto &c) { return c.get() == this; });
        if (own != siblings.end())
            siblings.erase(own); // frees this window
    }
    Com::Window *parent() override { return m_parent; }
    void setParent(Com::Window *parent) override
    {
        // Only windows of this host exist, so the cast holds.
        auto *newParent = static_cast<HostWindow *>(parent);
        if (!m_parent || newParent == m_parent)
            return;
        auto &siblings = m_parent->m_children;
        const auto own = std::find_if(siblings.begin(), siblings.end(), [&](const auto &c) { return c.get() == this; });
        // Ownership moves to a local first, so the erase below removes an emptied entry instead of
        // deleting the window that is being moved.
        std::unique_ptr<HostWindow> self = std::move(*own);
        siblings.erase(own);
        m_parent = newParent;
        newParent->m_children.push_back(std::move(self));
    }
    void move(const Com::RECT &rect) override { m_rect = rect; }
    Com::RECT rect() override { return m_rect; }
    void invalidate() override { ++m_invalidations; }
    void focus() override { *m_focus = this; }
    void setPainter(Painter *painter) override { m_painter = painter; }
    void paint(Com::PaintSurface &surface) override
    {
        if (m_painter)
            m_painter->paint(surface);
    }
    Com::Window *focusedWindow() override { return *m_focus; }

    const std::vector<std::unique_ptr<HostWindow>> &children() const { return m_children; }
    int invalidations() const { return m_invalidations; }
    int width() const { return m_rect.right - m_rect.left; }
    int height() const { return m_rect.bottom - m_rect.top; }

private:
    Com::RECT m_rect;
    HostWindow *m_parent;
    HostWindow *m_ownFocus = nullptr;
    // Children get their parent's pointer, so a tree built through createChild() shares the top
    // window's m_ownFocus: after focus() on a grandchild, the top window's focusedWindow() returns
    // that grandchild.
    HostWindow **m_focus;
    // Declared after m_ownFocus and therefore destroyed before it: the children's destructors
    // still read that slot.
    std::vector<std::unique_ptr<HostWindow>> m_children;
    Painter *m_painter = nullptr;
    int m_invalidations = 0;
};

} // namespace ShellExt
