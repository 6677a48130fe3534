-- The balances the bank declared for the statement's day (imported files
-- that carry them); null for a statement keyed in or a file without.
alter table orvex_fin.extrato_bancario add column if not exists saldo_inicial_banco numeric(15, 2);
alter table orvex_fin.extrato_bancario add column if not exists saldo_final_banco numeric(15, 2);
