/*
 * Fills a dialog's row from an account: the name and picture are for the player, and the id is
 * kept for the dialog to collect when the row is ticked.
 */
#include "platform/desktop/social/SocialRow.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/desktop/social/SocialDirectory.h"

namespace gb {

GB_COMPONENT(SocialRow);

void SocialRow::Show(const SocialAccount& account) {
    accountId = account.id;
    Object()->name = account.firstName;
    nameText->text = account.Name();
    ParseInto(account.portrait, portrait->sprite);
    ParseInto(account.color, portraitBack->color);
}

}  // namespace gb
