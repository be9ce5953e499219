#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class Image;
class Text;

/// One row of the skill shop: a skill's icon, name, damage, cool-down and price, a badge saying
/// whether it is bought, and a buy button. A purchase takes the coins and saves the skill and the
/// balance together.
class ShopItem2D : public Component {
public:
    Weak<Image> _icon;
    /// The badge and its two pictures. Scene.
    Weak<Image> tips;
    SpriteRef sprite_tips_nobuy;
    SpriteRef sprite_tips_buy;
    Weak<Text> _name, _point, _coolTime, _costMoney;
    /// Price in coins.
    int32_t costMoney = 0;
    int32_t skillId = 0;
    bool isBuy = false;

    /// Registers "OnBuyClick" for the buy button.
    ShopItem2D();
    /// skillId, isBuy and costMoney.
    void OnProbe(Json& out) override;

    /// Shows the record of skill `id`; a bought one gets its row on the skill page.
    void SetISkilltemInfo(int32_t id);
    void OnBuyClick();

private:
    void SavePurchase(int32_t balance) const;
};
