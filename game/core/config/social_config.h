#pragma once

#include "game/core/config/config_record.h"

namespace game {

// clang-format off

/// The duels (the row "ConfigDuelNew").
struct DuelConfig {
    CONFIG_RECORD(DuelConfig,
        Int(vipRequest, "pDuelVipRequest"),
        Int(vipAccept, "pDuelVipAccept"),
        Int(vipElixir, "pDuelVipElixir"),
        Int(hour, "pDuelHour"),
        Text(std::string, rewardWin, "pDuelRewardWin"),
        Text(std::string, rewardNotWin, "pDuelRewardNotWin"),
        Int(vipDistance, "pDuelVipDistance"))
};

/// The teams (the row "teamConfig").
struct TeamConfig {
    CONFIG_RECORD(TeamConfig,
        Int(duelStarValue, "pTeamDuelStarValue"),
        Int(createPrice, "pCreateTeamPrice"),
        Text(std::string, members, "pTeamMemberList"),
        Text(std::string, vips, "pTeamVipList"),
        Text(std::string, upgradeCheckPoints, "pTeamUpgradeCheckPoint"),
        Text(std::string, duelRequire, "pTeamDuelRequire"),
        Text(std::string, duelTokens, "pTeamDuelTokenData"),
        Text(std::string, duelRubies, "pTeamDuelRubyData"),
        Text(std::string, duelActions, "pTeamDuelActionData"),
        Int(createStars, "pTeamCreateStars"))
};

/// The links to the game's pages and its mail, the chat room, and what a private chat needs (the row "socialdata",
/// and the entry "chatRoomNew" of "Configs").
struct SocialConfig {
    CONFIG_RECORD(SocialConfig,
        Text(std::string, title1, "pSocialTitle1"),
        Text(std::string, link1, "pSocialLink1"),
        Text(std::string, title2, "pSocialTitle2"),
        Text(std::string, link2, "pSocialLink2"),
        Text(std::string, title3, "pSocialTitle3"),
        Text(std::string, link3, "pSocialLink3"),
        Text(std::string, mailTitle, "pGmailTitle"),
        Text(std::string, mail, "pGmailLink"),
        Text(std::string, privateChatNeed, "pPrivateChatNeed"),
        Text(std::string, chatRoom, "chatRoomNew"))
};

/// The invitations: how many friends earn which reward, and the reward of a code (the row "inviteConfig").
struct InviteConfig {
    CONFIG_RECORD(InviteConfig,
        Text(std::vector<int>, counts, "pInviteConfigCount"),
        Text(std::vector<int>, rewards, "pInviteConfigReward"),
        Text(int, codeReward, "pInviteConfigRewardCode"))
};

/// The profile: what an inquiry needs and costs, and the stars of the top of the board (entries of "Configs").
struct ProfileConfig {
    CONFIG_RECORD(ProfileConfig,
        Int(inquiryElixirNeed, "pInquiryElixirReq"),
        Int(inquiryVipNeed, "pInquiryVipReq"),
        Int(inquiryPrice, "pInquiryTokenNeed", 3),
        Text(int64_t, topStars, "pTopLeadMax1"))
};

// clang-format on

}  // namespace game
