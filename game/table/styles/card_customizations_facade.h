#pragma once
// CardCustomizationsFacade: changes the face or back style of every card on
// the open table when the player picks another one.

#include <memory>
#include <string>

#include "game/table/styles/card_style.h"
#include "game/table/views/card_table_view.h"

namespace Harrowdeck::Scripts::GameView::CardViewProvider::Implementation {

using Style::Enums::CardBackStyle;
using Style::Enums::CardStyle;

class ICardCustomizationFacade {
public:
    virtual ~ICardCustomizationFacade() = default;
    virtual bool ApplyFaceStyle(CardStyle style) = 0;
    virtual bool ApplyBackStyle(CardBackStyle style) = 0;
};

class CardCustomizationsFacade final : public ICardCustomizationFacade {
public:
    // The table shows `face` and `back` from the card art under `artDir`.
    CardCustomizationsFacade(Harrowdeck::GameView::CardTableView& table, std::string artDir, CardStyle face,
                             CardBackStyle back)
        : _table(table), _artDir(std::move(artDir)), _face(face), _back(back) {}

    // Every card and pile view of the table takes the new style's art. False
    // (with LastError naming the file) when that art is missing or damaged:
    // the table keeps the style it shows.
    bool ApplyFaceStyle(CardStyle style) override { return Apply(style, _back); }
    bool ApplyBackStyle(CardBackStyle style) override { return Apply(_face, style); }
    [[nodiscard]] CardStyle FaceStyle() const { return _face; }
    [[nodiscard]] CardBackStyle BackStyle() const { return _back; }
    [[nodiscard]] const std::string& LastError() const { return _lastError; }

    // The art of a face and back style, or null with `error` naming the file.
    static std::shared_ptr<Harrowdeck::GameView::CardSkin> LoadSkin(const std::string& artDir, CardStyle face,
                                                                    CardBackStyle back, std::string& error);

private:
    bool Apply(CardStyle face, CardBackStyle back);

    Harrowdeck::GameView::CardTableView& _table;
    std::string _artDir;
    CardStyle _face;
    CardBackStyle _back;
    std::string _lastError;
};

}  // namespace Harrowdeck::Scripts::GameView::CardViewProvider::Implementation
