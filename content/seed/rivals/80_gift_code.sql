-- A gift code to try on a local server. A server for the public has only those that its operator makes.
INSERT INTO private.gift_codes (code, reward_types, reward_values)
VALUES ('WELCOME', 'Elixir-Coin-Token', '50-500000-2')
ON CONFLICT (code) DO NOTHING;
